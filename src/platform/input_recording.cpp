/*
 * Writes a session as text and plays it back. The recorder puts the start values first, then
 * compares each frame with the one before and writes only what differs, stamped with the frame
 * number. Reading goes the other way: parse checks every line and refuses the whole session at the
 * first bad one, gathering start values and an ordered list of changes. next() then lays the
 * changes due onto a running state and copies that state out, so a frame without lines repeats the
 * previous one.
 */
#include "platform/input_recording.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <tuple>

#include "platform/bounded_file.h"
#include "platform/checked_values.h"
#include "platform/session_limits.h"

namespace eng {

namespace {

constexpr const char* kMagic = "farmcrowd-session 1";
// Counts on F11 being the last Key; a key added after it would be written by keyList but refused
// by readKeys.
constexpr int kKeyCount = int(Key::F11) + 1;
using Entry = SettingsStore::Entry;

std::string hexFloat(float v) {
  char s[48];
  std::snprintf(s, sizeof s, "%a", double(v));
  return s;
}

// Hex keeps spaces and line breaks out of the word-split format: "a b" becomes 612062. Empty text
// becomes "-", so the line keeps its number of words.
std::string hexBytes(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out.empty() ? "-" : out;
}

std::optional<std::string> fromHex(const std::string& hex) {
  if (hex == "-") return std::string();
  if (hex.empty() || hex.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned v = 0;
    const auto [stop, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
    // Both digits must be used up: "4g" parses as 4 but stops one char early, so it is refused.
    if (ec != std::errc() || stop != hex.data() + i + 2) return std::nullopt;
    out += char(v);
  }
  return out;
}

// Left and Right held give "2,3", the enum's numbers in set order, so reordering Key changes what
// older recordings mean.
std::string keyList(const std::set<Key>& keys) {
  if (keys.empty()) return "-";
  std::string out;
  for (Key k : keys) out += (out.empty() ? "" : ",") + std::to_string(int(k));
  return out;
}

// The key numbers of a list written by keyList; nothing when one is not a key.
std::optional<std::set<Key>> readKeys(const std::string& list) {
  std::set<Key> keys;
  if (list == "-") return keys;
  std::stringstream in(list);
  for (std::string k; std::getline(in, k, ',');) {
    const auto key = parseInteger(k, 0, kKeyCount - 1);
    if (!key) return std::nullopt;
    keys.insert(Key(*key));
  }
  // An empty word, as from a line that ran out, yields no keys and is refused; only "-" means
  // none.
  if (keys.empty()) return std::nullopt;
  return keys;
}

// Gives an empty string once the line has run out; readLine also uses that to see that nothing is
// left over.
std::string word(std::istream& in) {
  std::string w;
  in >> w;
  return w;
}

std::optional<float> exact(const std::string& text, const NumberRange& range) {
  const auto v = parseExactNumber(text, range.min, range.max);
  return v ? std::optional<float>(float(*v)) : std::nullopt;
}

// A screen side must be a whole number of pixels, though it is written as a float.
std::optional<float> side(const std::string& text) {
  const auto v = exact(text, {double(session::kScreenSide.min), double(session::kScreenSide.max)});
  return v && *v == std::floor(*v) ? v : std::nullopt;
}

std::optional<bool> flag(const std::string& text) {
  const auto v = parseInteger(text, 0, 1);
  return v ? std::optional<bool>(*v == 1) : std::nullopt;
}

}  // namespace

bool InputRecorder::open(const std::string& path, const SessionStart& start, std::string& error) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "can't write the session file " + path;
    return false;
  }
  out_ << kMagic << "\nseed " << start.seed << "\nscene " << start.scene << "\nscreen "
       << hexFloat(start.screen.x) << " " << hexFloat(start.screen.y) << "\nsdk "
       << session::kSdkWords[start.sdkOff ? 0 : 1] << "\n";
  for (const auto& [key, value] : start.store) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
      out_ << "store int " << hexBytes(key) << " " << *i << "\n";
    else
      out_ << "store string " << hexBytes(key) << " " << hexBytes(std::get<std::string>(value)) << "\n";
  }
  return true;
}

// Must see the input before the world runs the frame, since endFrame clears the one-frame flags
// afterwards.
void InputRecorder::record(const Input& in, float dt) {
  if (!out_.is_open()) return;
  // Frame 0 writes all four kinds of line, so a replay never leans on default values.
  const bool first = frame_ == 0;
  // Steps of 0.016, 0.016 and 0.02 give step lines at frames 0 and 2 only.
  if (first || dt != lastStep_) out_ << frame_ << " step " << hexFloat(dt) << "\n";
  if (first || in.pointerDown != last_.pointerDown || in.pointerHeld != last_.pointerHeld ||
      in.pointerUp != last_.pointerUp || in.pointer != last_.pointer)
    out_ << frame_ << " pointer " << in.pointerDown << " " << in.pointerHeld << " " << in.pointerUp << " "
         << hexFloat(in.pointer.x) << " " << hexFloat(in.pointer.y) << "\n";
  if (first || in.keysDown != last_.keysDown || in.keysHeld != last_.keysHeld)
    out_ << frame_ << " keys " << keyList(in.keysDown) << " " << keyList(in.keysHeld) << "\n";
  if (first || in.keyAxes != last_.keyAxes)
    out_ << frame_ << " axes " << hexFloat(in.keyAxes.x) << " " << hexFloat(in.keyAxes.y) << "\n";
  last_ = in;
  lastStep_ = dt;
  ++frame_;
}

bool InputRecorder::close() {
  if (!out_.is_open()) return true;
  // frame_ is now a count: after frames 0, 1 and 2 the line is "end 3".
  out_ << "end " << frame_ << "\n";
  out_.close();
  // Asked after closing, because buffered text may fail to reach the disk only then.
  return !out_.fail();
}

std::optional<InputReplay> InputReplay::load(const std::string& path, std::string& error) {
  const auto text = readBoundedFile(path, kMaxSessionBytes, "session file", error);
  if (!text) return std::nullopt;
  auto r = parse(*text, error);
  // The messages from parse begin with ":" or a space, so the path goes straight in front, as in
  // "path:7: ...".
  if (!r) error = path + error;
  return r;
}

std::optional<InputReplay> InputReplay::parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kMagic) {
    error = " is not a recorded session";
    return std::nullopt;
  }
  InputReplay r;
  for (int n = 2; std::getline(in, line); ++n) {
    std::string why;
    // Even an empty line after the end line is refused; the newline closing the end line itself
    // makes no further line.
    if (r.ended_) why = "nothing may follow the end line";
    if (!why.empty() || !r.readLine(line, why)) {
      error = ":" + std::to_string(n) + ": not a line of a recorded session (" + why +
              "): " + line.substr(0, 200);
      return std::nullopt;
    }
  }
  if (!r.ended_) {
    error = " ends before its last frame (the session did not close)";
    return std::nullopt;
  }
  return r;
}

// Each branch sets why before it knows the outcome, so why means something only when the result is
// false. Values are stored only after they have passed their checks.
bool InputReplay::readLine(const std::string& line, std::string& why) {
  std::istringstream words(line);
  std::string first;
  words >> first;
  bool ok = true;
  if (first == "seed") {
    const auto seed = session::kSeed.parse(word(words));
    why = "the seed wants " + session::kSeed.wants();
    if ((ok = bool(seed))) start_.seed = (unsigned long)*seed;
  } else if (first == "scene") {
    start_.scene = word(words);
    why = "wants a scene name";
    ok = !start_.scene.empty();
  } else if (first == "screen") {
    const auto w = side(word(words)), h = side(word(words));
    why = "the screen wants two sides, each " + session::kScreenSide.wants();
    if ((ok = w && h)) start_.screen = Vec2(*w, *h);
  } else if (first == "sdk") {
    const std::string v = word(words);
    // Sessions recorded before the switch took the command line's words said "on" for sim.
    const auto sdk = v == "on" ? std::optional<size_t>(1) : parseWord(v, session::kSdkWords);
    why = "sdk wants " + wordsWanted(session::kSdkWords);
    // Index 0 is the word for off, the same order open writes it in.
    if ((ok = bool(sdk))) start_.sdkOff = *sdk == 0;
  } else if (first == "store") {
    const std::string kind = word(words);
    const auto key = fromHex(word(words));
    const std::string value = word(words);
    // At most one of number and text is set, as each parser runs only for its own kind; an unknown
    // kind leaves both empty and the line fails.
    const auto number = kind == "int" ? parseInteger(value, INT32_MIN, INT32_MAX) : std::nullopt;
    const auto text = kind == "string" ? fromHex(value) : std::nullopt;
    why = "wants 'store int KEY N' (N a 32-bit whole number) or 'store string KEY TEXT', both in hex";
    // "-" decodes to an empty string, which is fine as a value but not as a key.
    ok = key && !key->empty() && (number || text);
    if (ok) start_.store[*key] = number ? Entry(int32_t(*number)) : Entry(*text);
  } else if (first == "end") {
    const auto frames = session::kFrames.parse(word(words));
    why = "the end wants " + session::kFrames.wants() + ", after the last change";
    // Frames count from 0, so a last change at frame 2 needs an end of at least 3; otherwise
    // next() would stop before reaching it.
    ok = frames && (changes_.empty() || changes_.back().frame < *frames);
    if (ok) frames_ = long(*frames);
    ended_ = ok;
  } else {
    const auto frame = session::kFrames.parse(first);
    const long last = changes_.empty() ? 0 : changes_.back().frame;
    why = "a change wants its frame, in order, then step, pointer, keys or axes and their values";
    // An equal frame is allowed, since one frame may change step, pointer, keys and axes. next()
    // walks the list once, forwards, and relies on this order. For an unknown kind of change
    // readChange leaves why as set here.
    ok = frame && *frame >= last && readChange(long(*frame), words, why);
  }
  if (ok && !word(words).empty()) {
    why = "more than the line's values";
    return false;
  }
  return ok;
}

// Appends the change only when all its values were good, so changes_ holds nothing half read.
bool InputReplay::readChange(long frame, std::istringstream& words, std::string& why) {
  Change c;
  c.frame = frame;
  const std::string what = word(words);
  bool ok = false;
  if (what == "step") {
    c.what = Change::What::Step;
    const auto step = exact(word(words), session::kFrameStep);
    why = "a step wants " + session::kFrameStep.wants() + " seconds";
    if ((ok = bool(step))) c.x = *step;
  } else if (what == "pointer") {
    c.what = Change::What::Pointer;
    // Separate declarators are initialised left to right, so the words are taken in file order; as
    // arguments of one call their order would be unspecified.
    const auto down = flag(word(words)), held = flag(word(words)), up = flag(word(words));
    const auto x = exact(word(words), session::kPointer), y = exact(word(words), session::kPointer);
    why = "a pointer wants three flags of 0 or 1 and a place, each coordinate " + session::kPointer.wants();
    ok = down && held && up && x && y;
    if (ok) std::tie(c.down, c.held, c.up, c.x, c.y) = std::tuple(*down, *held, *up, *x, *y);
  } else if (what == "keys") {
    c.what = Change::What::Keys;
    const auto down = readKeys(word(words)), held = readKeys(word(words));
    why = "keys want two lists of key numbers, '-' for none";
    ok = down && held;
    if (ok) std::tie(c.keysDown, c.keysHeld) = std::tuple(*down, *held);
  } else if (what == "axes") {
    c.what = Change::What::Axes;
    const auto x = exact(word(words), session::kAxis), y = exact(word(words), session::kAxis);
    why = "axes want two numbers, each " + session::kAxis.wants();
    ok = x && y;
    if (ok) std::tie(c.x, c.y) = std::tuple(*x, *y);
  }
  if (ok) changes_.push_back(std::move(c));
  return ok;
}

// Replaces only the fields of the change's own kind; the rest of state_ carries over from earlier
// frames.
void InputReplay::apply(const Change& c) {
  switch (c.what) {
    case Change::What::Step:
      step_ = c.x;
      break;
    case Change::What::Pointer:
      state_.pointerDown = c.down;
      state_.pointerHeld = c.held;
      state_.pointerUp = c.up;
      state_.pointer = Vec2(c.x, c.y);
      break;
    case Change::What::Keys:
      state_.keysDown = c.keysDown;
      state_.keysHeld = c.keysHeld;
      break;
    case Change::What::Axes:
      state_.keyAxes = Vec2(c.x, c.y);
      break;
  }
}

// After the last frame it returns false and leaves input and dt untouched.
bool InputReplay::next(Input& input, float& dt) {
  if (frame_ >= frames_) return false;
  // With pointer lines at frames 0 and 5, frames 1 to 4 repeat frame 0's pointer. One-frame flags
  // end too, because the recorder wrote a line when they fell back to false.
  for (; next_ < changes_.size() && changes_[next_].frame <= frame_; ++next_) apply(changes_[next_]);
  // Copied field by field rather than as a whole Input, because the named axes are not recorded
  // and must keep what the world's own code wrote there.
  input.pointerDown = state_.pointerDown;
  input.pointerHeld = state_.pointerHeld;
  input.pointerUp = state_.pointerUp;
  input.pointer = state_.pointer;
  input.keysDown = state_.keysDown;
  input.keysHeld = state_.keysHeld;
  input.keyAxes = state_.keyAxes;
  dt = step_;
  ++frame_;
  return true;
}

}  // namespace eng
