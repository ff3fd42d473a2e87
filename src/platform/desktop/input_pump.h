#pragma once
// Window events into the world's input: the left mouse button or the first touch becomes the
// pointer (game-view pixels, origin bottom left), arrows and WASD steer through keyAxes,
// Escape is the back key.
#include <SDL.h>

#include <optional>

#include "platform/input.h"
#include "platform/render/letterbox.h"

namespace desktop {

// Where the game view sits in the window, in window coordinates (what events report).
struct PointerMapping {
  eng::Vec2 window{0};
  render::ViewRect view;
  eng::Vec2 game{0};
};

// What an event asks of the host rather than of the game.
enum class HostAction { None, Quit, ToggleFullscreen, ToggleCounter };

class InputPump {
 public:
  HostAction handle(const SDL_Event& e, eng::Input& in, const PointerMapping& map);

 private:
  void key(SDL_Keycode code, bool down, eng::Input& in);
  void press(eng::Vec2 windowPoint, eng::Input& in, const PointerMapping& map);
  void move(eng::Vec2 windowPoint, eng::Input& in, const PointerMapping& map);

  std::optional<SDL_FingerID> finger_;  // the touch that owns the pointer
  bool mouseHeld_ = false;
};

}  // namespace desktop
