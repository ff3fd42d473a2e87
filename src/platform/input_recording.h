#pragma once
// A played session as it was, for exact replays and bug reports: how it started (seed, scene,
// view size, SDK switch, every key of the settings store) and, stamped by frame, each change of
// the input state the world saw and each change of the frame's time step (a window's steps
// vary). A text file:
//
//   farmcrowd-session 1
//   seed 42
//   scene game
//   screen 540 960
//   sdk off|sim
//   store int <key in hex> <value>
//   store string <key in hex> <value in hex>
//   <frame> step <seconds>
//   <frame> pointer <down> <held> <up> <x> <y>
//   <frame> keys <pressed this frame, comma separated> <held, comma separated>
//   <frame> axes <x> <y>
//   end <frames>
//
// Numbers that are floats are written in C's hexadecimal float form, so they read back exactly.
// A session file is checked like the command line (platform/session_limits.h): every number
// whole or finite and inside its range, every word one of its list, a regular file of at most
// kMaxSessionBytes.
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/settings_store.h"

namespace eng {

struct SessionStart {
  unsigned long seed = 0;
  std::string scene;
  Vec2 screen{540, 960};
  bool sdkOff = false;
  std::map<std::string, SettingsStore::Entry> store;
};

class InputRecorder {
 public:
  // False with a message when the file can't be written.
  bool open(const std::string& path, const SessionStart& start, std::string& error);
  // Call just before each frame with the input the frame will see and its time step.
  void record(const Input& input, float dt);
  // Writes the end line; false when the file could not be written whole.
  bool close();
  bool isOpen() const { return out_.is_open(); }

 private:
  std::ofstream out_;
  long frame_ = 0;
  Input last_;
  float lastStep_ = -1;
};

class InputReplay {
 public:
  // nullopt with a message naming the line when the file is not a recorded session.
  static std::optional<InputReplay> load(const std::string& path, std::string& error);
  static std::optional<InputReplay> parse(const std::string& text, std::string& error);
  static constexpr size_t kMaxSessionBytes = 64u << 20;

  const SessionStart& start() const { return start_; }
  long frames() const { return frames_; }
  // The input and time step of the next frame; false once every recorded frame was given.
  bool next(Input& input, float& dt);

 private:
  // One recorded change, read and checked when the file is loaded.
  struct Change {
    enum class What { Step, Pointer, Keys, Axes };
    long frame = 0;
    What what = What::Step;
    float x = 0, y = 0;  // the step (x), the pointer's place, the axes
    bool down = false, held = false, up = false;
    std::set<Key> keysDown, keysHeld;
  };
  bool readLine(const std::string& line, std::string& why);
  bool readChange(long frame, std::istringstream& words, std::string& why);
  void apply(const Change& c);

  SessionStart start_;
  std::vector<Change> changes_;
  long frames_ = 0;
  long frame_ = 0;
  size_t next_ = 0;
  bool ended_ = false;
  Input state_;
  float step_ = 0;
};

}  // namespace eng
