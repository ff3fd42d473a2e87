/*
 * Plays timed input events from a text script into a world. parse checks every line up front,
 * built-in events by fixed rules and others through the registered commands, and sorts them by
 * time; apply then runs those due at each call. Commands must therefore be registered before a
 * script using them is parsed. Object names are looked up only when their event runs, so the
 * object may appear later than the script.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "platform/bounded_file.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/session_limits.h"
#include "platform/world.h"

namespace eng {

namespace {

struct Registered {
  InputScript::Command run;
  InputScript::Check check;
};

// A function-local static is built on first use, so commands can be registered from other files'
// static initialisers in any order.
std::map<std::string, Registered>& commands() {
  static std::map<std::string, Registered> c;
  return c;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const std::map<std::string, Key> kKeys = {
    {"back", Key::Back}, {"a", Key::A}, {"space", Key::Space}, {"enter", Key::Enter}};

bool isBuiltIn(const std::string& verb) {
  return verb == "tap" || verb == "down" || verb == "move" || verb == "up" || verb == "joystick" ||
         verb == "key";
}

// Strips "\r" as well, so scripts with Windows line ends read the same.
std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Two numbers "x y" inside range, and nothing more.
std::optional<Vec2> pair(const std::string& text, const NumberRange& range) {
  std::istringstream in(text);
  std::string x, y, more;
  in >> x >> y >> more;
  const auto px = range.parse(x), py = range.parse(y);
  if (!px || !py || !more.empty()) return std::nullopt;
  return Vec2(float(*px), float(*py));
}

// What is wrong with a built-in event's text; empty when it is fine.
std::string checkBuiltIn(const std::string& verb, const std::string& text) {
  if (verb == "key") return kKeys.count(text) ? "" : "unknown key '" + text + "'";
  if (verb == "joystick")
    return pair(text, session::kAxis) ? "" : "a joystick wants dx dy, each " + session::kAxis.wants();
  if (verb == "up") return text.empty() ? "" : "up takes nothing more";
  // tap, down, move: a point or an object's name (a name that starts like a number must be one).
  const bool looksNumeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                              text[0] == '-' || text[0] == '+' || text[0] == '.');
  // "12abc" starts like a number and is refused here, so an object with such a name can't be a
  // target.
  if (text.empty() || (looksNumeric && !pair(text, session::kPointer)))
    return verb + " wants x y (each " + session::kPointer.wants() + ") or an object's name";
  return "";
}

// A screen point given as "x y" or as the name of an object seen by the main camera.
std::optional<Vec2> screenPoint(World& w, const std::string& text) {
  if (const auto p = pair(text, session::kPointer)) return p;
  GameObject* o = w.find(text).get();
  Camera* cam = w.mainCamera();
  // Not an error of the script: run logs the event and skips it.
  if (!o || !cam) return std::nullopt;
  return cam->worldToScreen(o->position(), w.screenSize);
}

}  // namespace

void InputScript::addCommand(const std::string& name, Command command, Check check) {
  // A name added again replaces the earlier command. Built-in verbs are matched first in parse and
  // run, so a command sharing such a name is not reached.
  commands()[name] = {std::move(command), std::move(check)};
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript s;
  std::istringstream lines(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    std::istringstream in(t);
    std::string time;
    Event e;
    in >> time >> e.verb;
    // Takes the rest of the line, so object names and command texts may contain spaces.
    std::getline(in, e.text);
    e.text = trim(e.text);
    const auto seconds = session::kSeconds.parse(time);
    std::string why;
    if (!seconds || e.verb.empty())
      why = "expected '<seconds> <event> ...', the seconds " + session::kSeconds.wants();
    else if (isBuiltIn(e.verb))
      why = checkBuiltIn(e.verb, e.text);
    else if (const auto c = commands().find(e.verb); c == commands().end())
      why = "unknown event '" + e.verb + "'";
    else if (c->second.check)
      why = c->second.check(e.text);
    if (!why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    e.time = float(*seconds);
    s.events_.push_back(std::move(e));
  }
  // Lines may stand in any order; a stable sort keeps events of equal time in file order, so a
  // "down" written before an "up" at 1.5 still comes first.
  std::stable_sort(s.events_.begin(), s.events_.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
  return s;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  const auto text = readBoundedFile(path, kMaxScriptBytes, "input script", error);
  if (!text) return std::nullopt;
  auto s = parse(*text, error);
  if (!s) error = path + ": " + error;
  return s;
}

void InputScript::apply(World& world, double now) {
  // Lets go of the last call's tap before new events run. With one call per frame, the world sees
  // the press in one frame and the release in the next, never both at once.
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
    // Moves the pointer without touching the held flag, so between "down" and "up" it is a drag.
    if (e.verb == "move") {
      in.pointer = *p;
      return;
    }
    in.pressPointer(*p);
    // A "down" stays held until an "up" event.
    releasePending_ = e.verb == "tap";
  } else if (e.verb == "up") {
    in.releasePointer();
  } else if (e.verb == "joystick") {
    // Dereferenced unchecked because parse already put this text through the same pair call. The
    // deflection stays until the next joystick event, as endFrame doesn't reset it.
    in.keyAxes = *pair(e.text, session::kAxis);
  } else if (e.verb == "key") {
    // Goes past pressKey on purpose of the one-frame life: keyDown sees it until endFrame, while
    // keyHeld does not see it.
    in.keysDown.insert(kKeys.at(e.text));
  } else {
    // at() finds the verb because parse refused unknown ones.
    commands().at(e.verb).run(w, e.text);
  }
}

}  // namespace eng
