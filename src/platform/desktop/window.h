#pragma once
// The SDL2 window with its OpenGL 3.3 core context: resizable, with a fullscreen toggle and
// vsync where the driver offers it.
#include <string>

#include "platform/desktop/input_pump.h"
#include "platform/render/letterbox.h"

struct SDL_Window;

namespace desktop {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // False with SDL's reason when there is no display or no suitable OpenGL.
  bool open(const std::string& title, int width, int height, bool fullscreen, std::string& error);
  void toggleFullscreen();
  void swap();

  // The game view (of the game's size) fitted into the window: in framebuffer pixels for
  // drawing, in window coordinates for pointer events.
  render::ViewRect drawView(eng::Vec2 game) const;
  PointerMapping pointerMapping(eng::Vec2 game) const;
  eng::Vec2 framebufferSize() const;
  eng::Vec2 size() const;  // in window coordinates

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool videoStarted_ = false;
};

}  // namespace desktop
