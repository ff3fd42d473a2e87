#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace desktop {

namespace {

// Without a named display SDL would try every window system (each complaining in its own
// words) and end on an invisible offscreen window: both count as no display, unless
// SDL_VIDEODRIVER asks for a driver on purpose.
bool displayNamed(std::string& error) {
#ifdef __linux__
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  return true;
}

bool visibleDriver(std::string& error) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (!std::getenv("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy")) {
    error = "no display";
    return false;
  }
  return true;
}

}  // namespace

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const std::string& title, int width, int height, bool fullscreen, std::string& error) {
  // Touches come as finger events; their synthesised mouse copies would tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (!displayNamed(error)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  if (!visibleDriver(error)) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  // Adaptive vsync where offered, plain vsync otherwise; the host loop caps the rest.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  fullscreen_ = fullscreen;
  return true;
}

void Window::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

eng::Vec2 Window::framebufferSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {float(w), float(h)};
}

render::ViewRect Window::drawView(eng::Vec2 game) const { return render::letterbox(framebufferSize(), game); }

eng::Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {float(std::max(w, 1)), float(std::max(h, 1))};
}

PointerMapping Window::pointerMapping(eng::Vec2 game) const {
  const eng::Vec2 window = size();
  return {window, render::letterbox(window, game), game};
}

}  // namespace desktop
