#include "platform/input_recording.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace eng {

namespace {

constexpr const char* kMagic = "farmcrowd-session 1";

std::string hexFloat(float v) {
  char s[48];
  std::snprintf(s, sizeof s, "%a", double(v));
  return s;
}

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
  if (hex.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = hex.substr(i, 2);
    const long v = std::strtol(pair.c_str(), &end, 16);
    if (*end) return std::nullopt;
    out += char(v);
  }
  return out;
}

std::string keyList(const std::set<Key>& keys) {
  if (keys.empty()) return "-";
  std::string out;
  for (Key k : keys) out += (out.empty() ? "" : ",") + std::to_string(int(k));
  return out;
}

std::set<Key> readKeys(const std::string& list) {
  std::set<Key> keys;
  if (list == "-") return keys;
  std::stringstream in(list);
  for (std::string k; std::getline(in, k, ',');) keys.insert(Key(std::atoi(k.c_str())));
  return keys;
}

float readFloat(std::istream& in) {
  std::string word;
  in >> word;
  return std::strtof(word.c_str(), nullptr);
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
       << (start.sdkOff ? "off" : "on") << "\n";
  for (const auto& [key, value] : start.store) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
      out_ << "store int " << hexBytes(key) << " " << *i << "\n";
    else
      out_ << "store string " << hexBytes(key) << " " << hexBytes(std::get<std::string>(value)) << "\n";
  }
  return true;
}

void InputRecorder::record(const Input& in, float dt) {
  if (!out_.is_open()) return;
  const bool first = frame_ == 0;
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
  out_ << "end " << frame_ << "\n";
  out_.close();
  return !out_.fail();
}

std::optional<InputReplay> InputReplay::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != kMagic) {
    error = path + " is not a recorded session";
    return std::nullopt;
  }
  InputReplay r;
  bool ended = false;
  for (int n = 2; std::getline(in, line); ++n) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    bool ok = true;
    if (first == "seed") {
      ok = bool(words >> r.start_.seed);
    } else if (first == "scene") {
      ok = bool(words >> r.start_.scene);
    } else if (first == "screen") {
      r.start_.screen.x = readFloat(words);
      r.start_.screen.y = readFloat(words);
    } else if (first == "sdk") {
      std::string v;
      words >> v;
      r.start_.sdkOff = v == "off";
    } else if (first == "store") {
      std::string kind, key, value;
      words >> kind >> key >> value;
      const auto k = fromHex(key);
      const auto s = kind == "string" ? fromHex(value) : std::optional<std::string>(value);
      ok = k && s && (kind == "int" || kind == "string");
      if (ok && kind == "int") r.start_.store[*k] = int32_t(std::atol(s->c_str()));
      if (ok && kind == "string") r.start_.store[*k] = *s;
    } else if (first == "end") {
      ended = bool(words >> r.frames_);
      ok = ended;
    } else {
      Change c;
      char* end = nullptr;
      c.frame = std::strtol(first.c_str(), &end, 10);
      words >> c.what;
      std::getline(words, c.rest);
      ok = !first.empty() && !*end &&
           (c.what == "step" || c.what == "pointer" || c.what == "keys" || c.what == "axes");
      if (ok) r.changes_.push_back(c);
    }
    if (!ok) {
      error = path + ":" + std::to_string(n) + ": not a line of a recorded session: " + line;
      return std::nullopt;
    }
  }
  if (!ended) {
    error = path + " ends before its last frame (the session did not close)";
    return std::nullopt;
  }
  return r;
}

void InputReplay::apply(const Change& c) {
  std::istringstream in(c.rest);
  if (c.what == "step") {
    step_ = readFloat(in);
  } else if (c.what == "pointer") {
    int down = 0, held = 0, up = 0;
    in >> down >> held >> up;
    state_.pointerDown = down;
    state_.pointerHeld = held;
    state_.pointerUp = up;
    state_.pointer.x = readFloat(in);
    state_.pointer.y = readFloat(in);
  } else if (c.what == "keys") {
    std::string down, held;
    in >> down >> held;
    state_.keysDown = readKeys(down);
    state_.keysHeld = readKeys(held);
  } else {
    state_.keyAxes.x = readFloat(in);
    state_.keyAxes.y = readFloat(in);
  }
}

bool InputReplay::next(Input& input, float& dt) {
  if (frame_ >= frames_) return false;
  for (; next_ < changes_.size() && changes_[next_].frame <= frame_; ++next_) apply(changes_[next_]);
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
