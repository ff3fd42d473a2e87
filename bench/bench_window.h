#pragma once
// A window with the GL renderer for benchmarks that draw whole frames, vsync off.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/desktop/window.h"
#include "platform/gl/gl_renderer.h"

struct BenchWindow {
  desktop::Window window;
  render::GlRenderer renderer;

  // False, and the benchmark skipped with the reason, without a display or a renderer.
  bool open(benchmark::State& state, const char* title, int width, int height) {
    std::string error;
    if (!window.open(title, width, height, false, error)) {
      state.SkipWithError(("no window: " + error).c_str());
      return false;
    }
    SDL_GL_SetSwapInterval(0);
    if (!renderer.init(error)) {
      state.SkipWithError(error.c_str());
      return false;
    }
    return true;
  }
};
