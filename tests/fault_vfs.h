#pragma once
// A test VFS in the way SQLite tests itself: installed as the default, it passes every call to
// the VFS it replaced, except the calls it was told to fail (BUSY, FULL, IOERR, READONLY, ...)
// and a write it tears in the middle, after which the "machine" is off: every call fails
// until the test clears it.
#include <sqlite3.h>

#include <mutex>
#include <string>
#include <vector>

namespace storetest {

enum class Call { Open, Read, Write, Truncate, Sync, FileSize, Lock };

class FaultVfs {
 public:
  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // Calls of this kind on files whose name ends in `suffix` ("" any file): the first `after`
  // pass, then `times` of them (-1: all) return `rc`.
  void fail(Call call, int rc, int after = 0, int times = -1, const std::string& suffix = "");
  // The next write to a file ending in `suffix` stores only its first half and fails; from
  // then on every call fails as if the power were gone.
  void tearNextWrite(const std::string& suffix);
  // Back to passing everything through.
  void clear();
  int failures() const;  // calls failed so far

  // Used by the file methods.
  int check(Call call, const std::string& file);
  bool tearNow(const std::string& file);
  bool off() const;
  sqlite3_vfs* real = nullptr;

 private:
  struct Rule {
    Call call;
    int rc;
    int after;
    int times;
    std::string suffix;
  };
  mutable std::mutex mutex_;
  std::vector<Rule> rules_;
  std::string tearSuffix_;
  bool tearArmed_ = false;
  bool off_ = false;
  int failures_ = 0;
  sqlite3_vfs vfs_{};
};

}  // namespace storetest
