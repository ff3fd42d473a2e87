/*
 * Turns small shape functions into 64 x 64 RGBA pictures. Each public function hands draw() a name
 * and a shape; draw() samples the shape once per pixel centre, stores grey in the colour bytes and
 * coverage in alpha, and caches the result under the name. Shapes are either signed distances
 * softened by edge() or polygon tests, and the two icons combine both.
 */
#include "content/match_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/cache.h"

namespace content {

namespace {

constexpr int kSize = 64;

// Coverage of a pixel centre at (u, v) in -1..1 (v up) as 0..1; colour is white or light grey.
using Shape = std::function<float(float u, float v, float& shade)>;

// The name is the cache key, so two different shapes must not share one.
eng::SpriteRef draw(const std::string& name, const Shape& shape) {
  return cached<eng::SpriteRef>("sprite:" + name, [&] {
    auto image = std::make_shared<eng::Image>();
    image->name = name;
    image->width = image->height = kSize;
    image->rgba.resize(size_t(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Sampling at centres keeps the picture symmetric: x = 0 gives -0.984 and x = 63 gives
        // 0.984.
        const float u = (float(x) + 0.5f) / kSize * 2 - 1;
        const float v = 1 - (float(y) + 0.5f) / kSize * 2;  // rows run from the top
        float shade = 1;
        // Runs before the colour bytes are written, because the shape may change shade. The clamp
        // is needed as edge() goes far outside 0..1; shade is not clamped, so a shape must keep it
        // in range.
        const float alpha = std::clamp(shape(u, v, shade), 0.0f, 1.0f);
        uint8_t* p = &image->rgba[size_t((y * kSize + x) * 4)];
        p[0] = p[1] = p[2] = uint8_t(255 * shade);
        p[3] = uint8_t(255 * alpha);
      }
    return eng::SpriteRef(image);
  });
}

// Soft edge over about one pixel: d is the signed distance outside the shape in -1..1 units.
float edge(float d) { return 0.5f - d * kSize / 4; }

// Signed distance to a square with rounded corners: negative inside, 0 on the outline. With half
// 0.98 and r 0.12, (0.98, 0) gives 0.12 + 0 - 0.12 = 0 and the centre gives -0.98.
float roundedBox(float u, float v, float half, float r) {
  const float qx = std::abs(u) - (half - r), qy = std::abs(v) - (half - r);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Even-odd test: counts the polygon's edges to the right of the point, and an odd count means
// inside.
bool insidePolygon(float u, float v, const std::vector<std::pair<float, float>>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto [xi, yi] = poly[i];
    const auto [xj, yj] = poly[j];
    // The first condition also rejects horizontal edges, so the division never meets yj == yi.
    if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// A disc whose inner polygon is drawn a shade darker.
float iconOnDisc(float u, float v, float& shade, const std::vector<std::pair<float, float>>& poly) {
  // Changes only the grey, 255 * 0.35 giving 89; the alpha comes from the disc alone.
  if (insidePolygon(u, v, poly)) shade = 0.35f;
  return edge(std::hypot(u, v) - 0.95f);
}

}  // namespace

eng::SpriteRef discSprite() {
  // Alpha is 0.5 at radius 0.97, full from about 0.939 inwards and 0 from about 1.001 outwards.
  return draw("disc", [](float u, float v, float&) { return edge(std::hypot(u, v) - 0.97f); });
}

eng::SpriteRef boxSprite() {
  return draw("box", [](float u, float v, float&) { return edge(roundedBox(u, v, 0.98f, 0.12f)); });
}

eng::SpriteRef arrowSprite() {
  // The third point cuts a notch into the base: (0, -0.6) crosses two edges and stays empty.
  static const std::vector<std::pair<float, float>> triangle{
      {0, 0.95f}, {0.8f, -0.7f}, {0, -0.35f}, {-0.8f, -0.7f}};
  return draw("arrow", [](float u, float v, float&) { return insidePolygon(u, v, triangle) ? 1.0f : 0.0f; });
}

eng::SpriteRef speedIconSprite() {
  // Static, so the lambda can use the points without capturing them.
  static const std::vector<std::pair<float, float>> bolt{{0.15f, 0.75f},  {-0.4f, -0.05f}, {-0.02f, -0.05f},
                                                         {-0.2f, -0.75f}, {0.4f, 0.1f},    {0.02f, 0.1f}};
  return draw("speedIcon", [](float u, float v, float& shade) { return iconOnDisc(u, v, shade, bolt); });
}

eng::SpriteRef shieldIconSprite() {
  static const std::vector<std::pair<float, float>> shield{{-0.5f, 0.55f}, {0, 0.7f},  {0.5f, 0.55f},
                                                           {0.45f, -0.1f}, {0, -0.7f}, {-0.45f, -0.1f}};
  return draw("shieldIcon", [](float u, float v, float& shade) { return iconOnDisc(u, v, shade, shield); });
}

}  // namespace content
