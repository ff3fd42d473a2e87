#pragma once
// The sun's depth map: a depth texture read with hardware comparison and linear filtering,
// so each of the shader's taps is already a small blend (soft edges at little cost).
#include "platform/gl/gl.h"

namespace render {

class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  bool create(int resolution);
  // Binds the map as the render target and clears it to the far plane.
  void begin();
  int resolution() const { return resolution_; }
  GLuint texture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int resolution_ = 0;
};

}  // namespace render
