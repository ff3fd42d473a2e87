/*
 * Turns signed distance functions into sprite pixels. The shape makers return closures that own
 * their captured values, so shapes can be nested and outlive the arguments they were built from.
 * Filling tests coarse blocks first, evaluates single pixels only near an edge, and blends the
 * colour over what is already there, so the order of fills is the order of layers. Finishing
 * copies the pixels into a new 8-bit image and leaves the canvas as it was.
 */
#include "content/models/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content::models {

using eng::Color;
using eng::Vec2;

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width * height), Color(0)) {}

namespace {

constexpr int kBlock = 8;
// A block whose centre lies further than this from the edge is wholly outside or inside. Union
// and intersection distances never overstate how far a point is, so the test stays safe.
const float kBlockReach = float(kBlock) * 0.7072f + 0.5f;

// Source-over blending with straight alpha, hence the division by the resulting alpha.
// Half-covering white over opaque black gives 0.5 grey at alpha 1; over an empty pixel it stays
// pure white at alpha 0.5. The lower bound avoids 0 / 0 when both are transparent.
void blend(Color& dst, Color color, float cover) {
  const float a = color.a * cover;
  const float outA = a + dst.a * (1 - a);
  const eng::Vec3 rgb = (eng::Vec3(color) * a + eng::Vec3(dst) * dst.a * (1 - a)) / std::max(outA, 1e-6f);
  dst = Color(rgb, outA);
}

}  // namespace

void Canvas::fill(const Shape& shape, Color color) {
  for (int by = 0; by < height_; by += kBlock) {
    for (int bx = 0; bx < width_; bx += kBlock) {
      const float centre = shape(Vec2(float(bx), float(by)) + float(kBlock) * 0.5f);
      // The reach is about 6.16 pixels: half a block's diagonal, 5.66, plus the half pixel over
      // which an edge fades.
      if (centre > kBlockReach) continue;
      const bool inside = centre < -kBlockReach;
      for (int y = by; y < std::min(by + kBlock, height_); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, width_); ++x) {
          // Sampled at the pixel's centre: a distance of -0.5 or less covers it fully, 0 half, and
          // 0.5 or more not at all.
          const float cover =
              inside ? 1 : std::clamp(0.5f - shape(Vec2(float(x) + 0.5f, float(y) + 0.5f)), 0.0f, 1.0f);
          if (cover > 0) blend(pixels_[size_t(y * width_ + x)], color, cover);
        }
      }
    }
  }
}

eng::SpriteRef Canvas::finish(std::string name) const {
  auto img = std::make_shared<eng::Image>();
  img->name = std::move(name);
  img->width = width_;
  img->height = height_;
  img->rgba.reserve(pixels_.size() * 4);
  for (const Color& c : pixels_)
    for (int k = 0; k < 4; ++k) img->rgba.push_back(uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255)));
  return img;
}

Shape circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

// The radius runs along the middle of the stroke: radius 10 with thickness 4 paints from 8 to 12.
Shape ring(Vec2 centre, float radius, float thickness) {
  return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; };
}

// halfSize includes the rounded corners, so a larger radius does not enlarge the box.
Shape roundedBox(Vec2 centre, Vec2 halfSize, float radius) {
  return [=](Vec2 p) {
    const Vec2 q = glm::abs(p - centre) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

// Exact distance to a simple polygon: nearest edge, sign by crossing count.
Shape polygon(std::vector<Vec2> points) {
  return [pts = std::move(points)](Vec2 p) {
    float best = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2 e = pts[j] - pts[i], w = p - pts[i];
      const float t = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      best = std::min(best, glm::length(w - e * t));
      // The strict comparison on both ends counts a shared corner once and skips level edges, so
      // e.y is never zero in the division.
      if ((pts[i].y > p.y) != (pts[j].y > p.y) && p.x < pts[i].x + (p.y - pts[i].y) * e.x / e.y)
        inside = !inside;
    }
    return inside ? -best : best;
  };
}

Shape grown(Shape s, float by) {
  return [s = std::move(s), by](Vec2 p) { return s(p) - by; };
}

Shape joined(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

}  // namespace content::models
