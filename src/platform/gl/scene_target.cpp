/*
 * Lets the scene be drawn at a lower resolution and then stretched over its place in the default
 * framebuffer. begin() sizes and binds the target, the caller clears and draws, and present()
 * copies colour and depth back. init must have succeeded first.
 */
#include "platform/gl/scene_target.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/shader_program.h"
#include "platform/render/shader_sources.h"

namespace render {

namespace {

void setTextureFilter(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

SceneTarget::~SceneTarget() {
  if (program_) glDeleteProgram(program_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  const GLuint textures[] = {colour_, depth_};
  glDeleteTextures(2, textures);
}

bool SceneTarget::init(std::string& error, const char* shaderHeader) {
  program_ = buildProgram(kSceneTargetVertex, kSceneTargetFragment, error, shaderHeader);
  if (!program_) return false;
  colourUnit_ = glGetUniformLocation(program_, "u_colour");
  depthUnit_ = glGetUniformLocation(program_, "u_depth");
  glGenVertexArrays(1, &vao_);  // no attributes: the corners come from the vertex index
  return true;
}

void SceneTarget::resize(int width, int height) {
  // Storage is remade only when the size changes, so cameras of different sizes cause it each
  // frame.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // The names are made once. Later sizes only replace the textures' storage.
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &colour_);
    glGenTextures(1, &depth_);
  }
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  setTextureFilter(GL_LINEAR);
  // Depth textures are not filterable in OpenGL ES 3.0: each pixel takes its nearest depth.
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  setTextureFilter(GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

// Rounds to the nearest pixel: 801 at a scale of 0.5 gives 401. At least 1 by 1, because an
// attachment of size zero makes the framebuffer incomplete. The scissor starts at 0, as the target
// holds only this rect.
void SceneTarget::begin(const ViewRect& rect, float scale) {
  resize(std::max(1, int(std::lround(rect.size.x * scale))),
         std::max(1, int(std::lround(rect.size.y * scale))));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  glScissor(0, 0, width_, height_);
}

// Leaves the default framebuffer bound with the viewport and scissor on rect, ready for the sorted
// pass.
void SceneTarget::present(const ViewRect& rect) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(GLint(rect.origin.x), GLint(rect.origin.y), GLsizei(rect.size.x), GLsizei(rect.size.y));
  glScissor(GLint(rect.origin.x), GLint(rect.origin.y), GLsizei(rect.size.x), GLsizei(rect.size.y));
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glUniform1i(colourUnit_, 0);
  glUniform1i(depthUnit_, 1);
  glDisable(GL_BLEND);
  // Depth is written only while the test is enabled, so it is on even though every fragment
  // passes.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);  // the stretched scene replaces the rect, depth and all
  glDepthMask(GL_TRUE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // The sorted pass that follows sets no depth function and relies on this one.
  glDepthFunc(GL_LEQUAL);
  // Unbound again, so no later pass reads the target while the next frame draws into it.
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace render
