#pragma once
// GPU textures of sprite images, made on first draw and kept while the image lives, plus the
// white texture drawn for quads without a picture.
#include <memory>
#include <unordered_map>

#include "platform/gl/gl.h"
#include "platform/mesh.h"

namespace render {

class GpuTextures {
 public:
  GpuTextures() = default;
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;
  ~GpuTextures();

  GLuint get(const eng::SpriteRef& image);  // null or empty images give the white texture
  void collect();                           // frees textures of images nobody holds

 private:
  struct Entry {
    std::weak_ptr<const eng::Image> image;
    GLuint texture = 0;
  };
  static GLuint upload(int width, int height, const uint8_t* rgba);
  std::unordered_map<const eng::Image*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace render
