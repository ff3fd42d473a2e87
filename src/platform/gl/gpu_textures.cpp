/*
 * Caches one texture per image by address, with a weak pointer to notice when the image dies.
 * Unusable images share a white pixel made on first need. Uploads bind on the active texture unit.
 */
#include "platform/gl/gpu_textures.h"

namespace render {

GpuTextures::~GpuTextures() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture);
  if (white_) glDeleteTextures(1, &white_);
}

GLuint GpuTextures::upload(int width, int height, const uint8_t* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The minifying filter reads the smaller levels, so they must exist before drawing.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

GLuint GpuTextures::get(const eng::SpriteRef& image) {
  // Four bytes per pixel: a 2 by 2 image needs at least 16. Widening to size_t before multiplying
  // avoids int overflow.
  const bool usable = image && image->width > 0 && image->height > 0 &&
                      image->rgba.size() >= size_t(image->width) * size_t(image->height) * 4;
  if (!usable) {
    static const uint8_t kWhitePixel[4] = {255, 255, 255, 255};
    if (!white_) white_ = upload(1, 1, kWhitePixel);
    return white_;
  }
  Entry& e = entries_[image.get()];
  // The address alone isn't enough, since a new image may reuse a dead one's.
  if (e.texture && e.image.lock() == image) return e.texture;
  if (e.texture) glDeleteTextures(1, &e.texture);
  e.image = image;
  e.texture = upload(image->width, image->height, image->rgba.data());
  return e.texture;
}

void GpuTextures::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.image.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace render
