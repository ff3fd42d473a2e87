#pragma once
// An OpenGL ES 3.0 context on SDL's offscreen window with software GL: GL tests without a display.
#include <SDL.h>

#include <cstdlib>

struct EsContext {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  bool open(int width, int height) {
    // The offscreen driver needs no display; it is read only when video starts.
    const bool hadDriver = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!hadDriver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hadDriver) unsetenv("SDL_VIDEODRIVER");
    if (!started) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("es", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    return context != nullptr;
  }
  ~EsContext() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};
