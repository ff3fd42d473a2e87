#pragma once
// A timed input script for tests, headless runs and bug reports. One event a line:
//   <seconds> tap <x> <y>        pointer down, then up on the next frame (pixels, origin bottom left)
//   <seconds> tap <object name>  the same at the object's place on the main camera's screen
//   <seconds> down <x> <y> | <seconds> move <x> <y> | <seconds> up
//   <seconds> joystick <dx> <dy> steering direction, kept until the next joystick line
//   <seconds> key <back|a|space|enter>
//   <seconds> <command> <text>   a command the game registered (see addCommand)
// Times are real (unscaled) seconds since the start. A line starting with '#' is a comment; a
// byte-order mark before the first line is skipped. Times, points and directions are checked
// like the command line's numbers (platform/session_limits.h); a line that fails its check
// fails the whole load with its line number.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

class World;

class InputScript {
 public:
  using Command = std::function<void(World&, const std::string& text)>;
  // Says what is wrong with a command's text when the script is loaded; empty when it is fine.
  using Check = std::function<std::string(const std::string& text)>;
  static void addCommand(const std::string& name, Command command, Check check = {});

  // nullopt with a message naming the line when the text is not a script.
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  // A regular file of at most kMaxScriptBytes.
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  static constexpr size_t kMaxScriptBytes = 16u << 20;

  // Feeds every event due by `now` into the world's input (call before the frame).
  void apply(World& world, double now);
  bool finished() const { return next_ >= events_.size() && !releasePending_; }
  float lastEventTime() const { return events_.empty() ? 0 : events_.back().time; }

 private:
  struct Event {
    float time = 0;
    std::string verb;
    std::string text;  // the rest of the line
  };
  void run(World& world, const Event& e);
  std::vector<Event> events_;
  size_t next_ = 0;
  bool releasePending_ = false;
};

}  // namespace eng
