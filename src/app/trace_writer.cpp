/*
 * Writes one JSON object per line for the world's events and its settings writes. open hooks two
 * callbacks into the world, and both end in write, which adds the frame and time and flushes. The
 * first failure sets failed_, which silences all later lines and which failed hands to the caller.
 */
#include "app/trace_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/json.h"
#include "platform/settings_store.h"

namespace app {

bool TraceWriter::open(const std::string& path, eng::World& world) {
  path_ = path;
  out_.open(path);
  if (!out_) return false;
  // Both callbacks capture this and the world by reference, so the writer must stay at its address
  // while the world can still call them.
  world.trace = [this, &world](const std::string& kind, const std::string& what, const std::string& detail) {
    write(world, kind, what, detail);
  };
  world.settings().onWrite = [this, &world](const std::string& key, const eng::SettingsStore::Entry& value,
                                            bool saved) {
    const std::string v = std::holds_alternative<int32_t>(value) ? std::to_string(std::get<int32_t>(value))
                                                                 : std::get<std::string>(value);
    write(world, saved ? "store" : "store failed", key, v);
  };
  return true;
}

void TraceWriter::write(eng::World& world, const std::string& kind, const std::string& what,
                        const std::string& detail) {
  if (failed_) return;
  // Members in name order, as every trace so far has them.
  std::vector<eng::JsonMember> line;
  if (!detail.empty()) line.push_back({"detail", eng::Json::string(detail)});
  line.push_back({"frame", eng::Json::integer(world.time.frameCount)});
  line.push_back({"kind", eng::Json::string(kind)});
  line.push_back({"time", eng::Json::real(world.time.unscaledTime)});
  line.push_back({"what", eng::Json::string(what)});
  out_ << eng::Json::object(std::move(line)).dump() << '\n';
  // Flushing each line makes a full disk show at the line that hit it, with errno still fresh for
  // the message.
  out_.flush();
  if (!out_) {
    failed_ = true;
    std::fprintf(stderr, "farmcrowd: writing the trace file %s failed (%s); the rest of the trace is lost\n",
                 path_.c_str(), std::strerror(errno));
  }
}

}  // namespace app
