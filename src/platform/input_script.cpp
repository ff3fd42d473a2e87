#include "platform/input_script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/world.h"

namespace eng {

namespace {

std::map<std::string, InputScript::Command>& commands() {
  static std::map<std::string, InputScript::Command> c;
  return c;
}

const std::map<std::string, Key> kKeys = {
    {"back", Key::Back}, {"a", Key::A}, {"space", Key::Space}, {"enter", Key::Enter}};

bool isBuiltIn(const std::string& verb) {
  return verb == "tap" || verb == "down" || verb == "move" || verb == "up" || verb == "joystick" ||
         verb == "key";
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A screen point given as "x y" or as the name of an object seen by the main camera.
std::optional<Vec2> screenPoint(World& w, const std::string& text) {
  std::istringstream in(text);
  float x, y;
  if (in >> x >> y) return Vec2(x, y);
  GameObject* o = w.find(text).get();
  Camera* cam = w.mainCamera();
  if (!o || !cam) return std::nullopt;
  return cam->worldToScreen(o->position(), w.screenSize);
}

}  // namespace

void InputScript::addCommand(const std::string& name, Command command) {
  commands()[name] = std::move(command);
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript s;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    std::istringstream in(t);
    Event e;
    if (!(in >> e.time >> e.verb)) {
      error = "line " + std::to_string(number) + ": expected '<seconds> <event> ...'";
      return std::nullopt;
    }
    std::getline(in, e.text);
    e.text = trim(e.text);
    if (!isBuiltIn(e.verb) && !commands().count(e.verb)) {
      error = "line " + std::to_string(number) + ": unknown event '" + e.verb + "'";
      return std::nullopt;
    }
    if (e.verb == "key" && !kKeys.count(e.text)) {
      error = "line " + std::to_string(number) + ": unknown key '" + e.text + "'";
      return std::nullopt;
    }
    s.events_.push_back(std::move(e));
  }
  std::stable_sort(s.events_.begin(), s.events_.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
  return s;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  // Only a regular file of bounded size: a directory reads as nothing and a device as endless.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) {
    error = "input script " + path + " is not a regular file";
    return std::nullopt;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxScriptBytes) {
    error = "input script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    return std::nullopt;
  }
  // Never more than the size seen: a file that grows meanwhile is read as it was.
  std::ifstream f(path, std::ios::binary);
  std::string text(size_t(size), '\0');
  f.read(text.data(), std::streamsize(text.size()));
  if (!f && !f.eof()) {
    error = "can't read input script " + path;
    return std::nullopt;
  }
  text.resize(size_t(f.gcount()));
  auto s = parse(text, error);
  if (!s) error = path + ": " + error;
  return s;
}

void InputScript::apply(World& world, double now) {
  if (releasePending_) {
    world.input.releasePointer();
    releasePending_ = false;
  }
  while (next_ < events_.size() && events_[next_].time <= now) run(world, events_[next_++]);
}

void InputScript::run(World& w, const Event& e) {
  Input& in = w.input;
  if (e.verb == "tap" || e.verb == "down" || e.verb == "move") {
    auto p = screenPoint(w, e.text);
    if (!p) {
      debugLog("input script: nothing to " + e.verb + " at '" + e.text + "'");
      return;
    }
    if (e.verb == "move") {
      in.pointer = *p;
      return;
    }
    in.pressPointer(*p);
    releasePending_ = e.verb == "tap";
  } else if (e.verb == "up") {
    in.releasePointer();
  } else if (e.verb == "joystick") {
    std::istringstream s(e.text);
    Vec2 d{0};
    s >> d.x >> d.y;
    in.keyAxes = d;
  } else if (e.verb == "key") {
    in.keysDown.insert(kKeys.at(e.text));
  } else {
    commands().at(e.verb)(w, e.text);
  }
}

}  // namespace eng
