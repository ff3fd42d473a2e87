#pragma once
// Writes what happens in the world as JSON lines: scene loads, messages, store writes, log lines.
#include <fstream>
#include <string>

#include "platform/world.h"

namespace app {

class TraceWriter {
 public:
  // False when the file can't be written.
  bool open(const std::string& path, eng::World& world);
  // True once a line could not be written (a full disk): said once on standard error, and the
  // game exits non-zero at the end.
  bool failed() const { return failed_; }

 private:
  void write(eng::World& world, const std::string& kind, const std::string& what, const std::string& detail);
  std::ofstream out_;
  std::string path_;
  bool failed_ = false;
};

}  // namespace app
