#include "platform/gl/screenshot.h"

#include <cstring>

#include "platform/gl/gl.h"

namespace render {

RgbImage readView(const ViewRect& view) {
  RgbImage img;
  img.width = int(view.size.x);
  img.height = int(view.size.y);
  const size_t w = size_t(img.width), h = size_t(img.height);
  // RGBA is the one read-back format OpenGL ES promises; the alpha is dropped below.
  std::vector<uint8_t> bottomUp(w * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(GLint(view.origin.x), GLint(view.origin.y), img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  img.rgb.resize(w * h * 3);
  for (size_t y = 0; y < h; ++y)  // GL rows run from the bottom
    for (size_t x = 0; x < w; ++x)
      std::memcpy(&img.rgb[(y * w + x) * 3], &bottomUp[((h - 1 - y) * w + x) * 4], 3);
  return img;
}

}  // namespace render
