/*
 * Copies the view's pixels out of OpenGL and turns the rows top first.
 */
#include "platform/desktop/screenshot.h"

#include <cstring>

#include "platform/desktop/gl.h"

namespace desktop {

RgbImage readView(const ViewRect& view) {
  RgbImage img;
  img.width = int(view.size.x);
  img.height = int(view.size.y);
  const size_t rowBytes = size_t(img.width) * 3;
  std::vector<uint8_t> bottomUp(rowBytes * size_t(img.height));
  // Packs rows without padding: under the default alignment of 4, a row of 5 pixels would take 16
  // bytes instead of 15 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(GLint(view.origin.x), GLint(view.origin.y), img.width, img.height, GL_RGB, GL_UNSIGNED_BYTE,
               bottomUp.data());
  img.rgb.resize(bottomUp.size());
  for (int y = 0; y < img.height; ++y)  // GL rows run from the bottom
    std::memcpy(&img.rgb[size_t(y) * rowBytes], &bottomUp[size_t(img.height - 1 - y) * rowBytes], rowBytes);
  return img;
}

}  // namespace desktop
