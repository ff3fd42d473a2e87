/*
 * Turns SDL events into the world's pointer, keys and steering axes, and returns what concerns the
 * window instead. The pointer has one owner at a time, the left mouse button or one finger, and
 * presses from the other are ignored until it lets go. Positions are converted through the mapping
 * from window to game coordinates on the way in.
 */
#include "platform/desktop/input_pump.h"

#include <algorithm>
#include <map>

namespace desktop {

namespace {

const std::map<SDL_Keycode, eng::Key> kKeys = {
    {SDLK_ESCAPE, eng::Key::Back}, {SDLK_AC_BACK, eng::Key::Back}, {SDLK_a, eng::Key::A},
    {SDLK_LEFT, eng::Key::Left},   {SDLK_RIGHT, eng::Key::Right},  {SDLK_UP, eng::Key::Up},
    {SDLK_DOWN, eng::Key::Down},   {SDLK_w, eng::Key::W},          {SDLK_s, eng::Key::S},
    {SDLK_d, eng::Key::D},         {SDLK_SPACE, eng::Key::Space},  {SDLK_RETURN, eng::Key::Enter},
    {SDLK_F1, eng::Key::F1},       {SDLK_F2, eng::Key::F2},        {SDLK_F3, eng::Key::F3},
    {SDLK_F11, eng::Key::F11}};

bool isDirection(eng::Key k) {
  using eng::Key;
  return k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down || k == Key::W || k == Key::A ||
         k == Key::S || k == Key::D;
}

// One value for two keys, so holding both Right and D still steers by 1, not 2.
float held(const eng::Input& in, eng::Key a, eng::Key b) {
  return in.keyHeld(a) || in.keyHeld(b) ? 1.0f : 0.0f;
}

}  // namespace

HostAction InputPump::handle(const SDL_Event& e, eng::Input& in, const PointerMapping& map) {
  switch (e.type) {
    case SDL_QUIT:
      return HostAction::Quit;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // The system repeats a held key; passing that on would look like fresh presses and flip
      // fullscreen again and again.
      if (down && e.key.repeat) return HostAction::None;
      key(e.key.keysym.sym, down, in);
      if (down && e.key.keysym.sym == SDLK_F11) return HostAction::ToggleFullscreen;
      if (down && e.key.keysym.sym == SDLK_F3) return HostAction::ToggleCounter;
      return HostAction::None;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as finger events of their own; their mouse echoes are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      press({float(e.button.x), float(e.button.y)}, in, map);
      // press() ignores a point outside the view; the button then doesn't own the pointer and its
      // release is skipped.
      mouseHeld_ = in.pointerHeld;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_)
        move({float(e.motion.x), float(e.motion.y)}, in, map);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      mouseHeld_ = false;
      in.releasePointer();
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouseHeld_) break;
      // Finger positions come as fractions of the window: 0.5 of a 540 wide window is 270.
      press({e.tfinger.x * map.window.x, e.tfinger.y * map.window.y}, in, map);
      if (in.pointerHeld) finger_ = e.tfinger.fingerId;
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so this also drops the motion of a finger that was refused
      // on the way down.
      if (finger_ == e.tfinger.fingerId)
        move({e.tfinger.x * map.window.x, e.tfinger.y * map.window.y}, in, map);
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      in.releasePointer();
      break;
    default:
      break;
  }
  return HostAction::None;
}

void InputPump::key(SDL_Keycode code, bool down, eng::Input& in) {
  const auto it = kKeys.find(code);
  if (it == kKeys.end()) return;
  down ? in.pressKey(it->second) : in.releaseKey(it->second);
  // Steering is written only when a steering key changes, so a scripted direction stays.
  if (!isDirection(it->second)) return;
  using eng::Key;
  // Opposite keys cancel: Right with A gives 1 - 1 = 0.
  in.keyAxes = {held(in, Key::Right, Key::D) - held(in, Key::Left, Key::A),
                held(in, Key::Up, Key::W) - held(in, Key::Down, Key::S)};
}

void InputPump::press(eng::Vec2 windowPoint, eng::Input& in, const PointerMapping& map) {
  // SDL counts y from the top, the view from the bottom: y 100 in a 960 high window becomes 860.
  // windowToGame() takes the unflipped point.
  const eng::Vec2 flipped(windowPoint.x, map.window.y - windowPoint.y);
  if (!map.view.contains(flipped)) return;  // a press on the bars beside the view is no tap
  in.pressPointer(render::windowToGame(windowPoint, map.window, map.view, map.game));
}

void InputPump::move(eng::Vec2 windowPoint, eng::Input& in, const PointerMapping& map) {
  const eng::Vec2 p = render::windowToGame(windowPoint, map.window, map.view, map.game);
  // A drag may leave the view; the pointer then stays at its edge.
  in.pointer = glm::clamp(p, eng::Vec2(0), map.game);
}

}  // namespace desktop
