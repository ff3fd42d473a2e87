#pragma once
// The 3D scene at fewer pixels than the screen: when frames are slow a host lowers the scene's
// resolution, not the interface's. The camera's opaque pass goes into this smaller target,
// which is then stretched over the camera's rect, colour and depth, so the blended pass (the
// sprites and texts of the interface among it) still draws at full resolution and is hidden
// behind the scene where it was before.
#include <string>

#include "platform/gl/gl.h"
#include "platform/render/letterbox.h"

namespace render {

class SceneTarget {
 public:
  SceneTarget() = default;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget();

  // False with the compiler's complaint when the stretching program can't be made.
  bool init(std::string& error, const char* shaderHeader);
  // Binds a target of rect's size times scale and sets the viewport to all of it.
  void begin(const ViewRect& rect, float scale);
  // Stretches the target over rect in the default framebuffer, which stays bound.
  void present(const ViewRect& rect);

 private:
  void resize(int width, int height);

  GLuint program_ = 0, vao_ = 0;
  GLint colourUnit_ = -1, depthUnit_ = -1;
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace render
