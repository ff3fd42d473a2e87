/*
 * Draws each menu icon from signed distance shapes, functions that give a negative value inside
 * the shape and a positive one outside. An icon function passes a name and a paint callback to the
 * shared helper, which paints a 128 x 128 canvas when the cache has no sprite of that name. Fills
 * run in order, so later ones cover earlier ones. The paw painter is also open to callers that
 * bring their own canvas.
 */
#include "content/models/menu_icons.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/cache.h"
#include "content/models/canvas.h"
#include "content/models/colours.h"

namespace content::models {

using eng::Vec2;
namespace c = colours;

namespace {

// The name is the whole cache key, so every icon needs its own; a repeated name would return the
// earlier picture.
eng::SpriteRef icon(const std::string& name, const std::function<void(Canvas&)>& paint) {
  return cached<eng::SpriteRef>("sprite:" + name, [&] {
    Canvas canvas(128, 128);
    paint(canvas);
    return canvas.finish(name);
  });
}

// A stroke from a to b, width w, round ends.
Shape segment(Vec2 a, Vec2 b, float w) {
  return [=](Vec2 p) {
    const Vec2 ab = b - a;
    // t is the nearest point along the stroke, and clamping it to 0..1 is what rounds the ends.
    // For a = (38, 52), b = (38, 64), w = 12 and p = (50, 58), t is 0.5 and the result 12 - 6 = 6,
    // outside. a and b must differ, as their squared distance is the divisor.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - w * 0.5f;
  };
}

// Keeps the part of s on the far side of the line through p0 facing along n.
Shape cut(Shape s, Vec2 p0, Vec2 n) {
  // The larger of two distances is negative only where both are, which intersects the shape with
  // the half-plane. n needs no unit length but must not be zero.
  return [=](Vec2 p) { return std::max(s(p), -glm::dot(p - p0, glm::normalize(n))); };
}

}  // namespace

eng::SpriteRef playIcon() {
  return icon("play", [](Canvas& cv) {
    cv.fill(grown(polygon({{40, 22}, {108, 64}, {40, 106}}), 4), c::kWhite);
  });
}

eng::SpriteRef soundIcon() {
  return icon("sound", [](Canvas& cv) {
    cv.fill(polygon({{14, 46}, {36, 46}, {64, 20}, {64, 108}, {36, 82}, {14, 82}}), c::kWhite);
    for (float r : {22.0f, 40.0f}) cv.fill(cut(ring({62, 64}, r, 9), {70, 64}, {1, 0}), c::kWhite);
  });
}

eng::SpriteRef soundOffIcon() {
  return icon("sound off", [](Canvas& cv) {
    // Same outline as in soundIcon(); keep the two equal so the speaker doesn't jump when one
    // replaces the other.
    cv.fill(polygon({{14, 46}, {36, 46}, {64, 20}, {64, 108}, {36, 82}, {14, 82}}), c::kWhite);
  });
}

eng::SpriteRef videoIcon() {
  return icon("video", [](Canvas& cv) {
    cv.fill(roundedBox({52, 66}, {40, 28}, 8), c::kWhite);
    cv.fill(polygon({{90, 66}, {120, 44}, {120, 88}}), c::kWhite);
    cv.fill(circle({34, 26}, 13), c::kWhite);
    cv.fill(circle({66, 26}, 13), c::kWhite);
  });
}

eng::SpriteRef lockIcon() {
  return icon("lock", [](Canvas& cv) {
    cv.fill(cut(ring({64, 52}, 26, 12), {64, 56}, {0, -1}), c::kWhite);
    // The ring has radius 26 about x = 64, so strokes at 38 and 90 carry on its two sides down
    // into the body.
    cv.fill(segment({38, 52}, {38, 64}, 12), c::kWhite);
    cv.fill(segment({90, 52}, {90, 64}, 12), c::kWhite);
    cv.fill(roundedBox({64, 86}, {40, 30}, 8), c::kWhite);
  });
}

void paintPaw(Canvas& cv, Vec2 origin, float scale, eng::Color colour) {
  // Only positions go through at(); sizes take the scale alone, since adding the origin would
  // distort them. With origin (10, 20) and scale 0.5 the toe (26, 56) lands on (23, 48) with
  // radius 6.5.
  const auto at = [&](Vec2 p) { return origin + p * scale; };
  cv.fill(
      joined(circle(at({64, 84}), 26 * scale), roundedBox(at({64, 98}), Vec2(32, 14) * scale, 14 * scale)),
      colour);
  for (const Vec2& toe : {Vec2(26, 56), Vec2(48, 32), Vec2(80, 32), Vec2(102, 56)})
    cv.fill(circle(at(toe), 13 * scale), colour);
}

eng::SpriteRef pawIcon() {
  return icon("paw", [](Canvas& cv) { paintPaw(cv, {0, 0}, 1, c::kWhite); });
}

eng::SpriteRef plusIcon() {
  return icon("plus", [](Canvas& cv) {
    cv.fill(joined(segment({64, 18}, {64, 110}, 26), segment({18, 64}, {110, 64}, 26)), c::kWhite);
  });
}

eng::SpriteRef closeIcon() {
  return icon("close", [](Canvas& cv) {
    cv.fill(joined(segment({28, 28}, {100, 100}, 22), segment({100, 28}, {28, 100}, 22)), c::kWhite);
  });
}

eng::SpriteRef checkIcon() {
  return icon("check", [](Canvas& cv) {
    cv.fill(joined(segment({20, 66}, {50, 96}, 22), segment({50, 96}, {108, 30}, 22)), c::kWhite);
  });
}

eng::SpriteRef giftIcon() {
  return icon("gift", [](Canvas& cv) {
    const eng::Color outline{0.25f, 0.16f, 0.08f, 1};
    const Shape box = joined(roundedBox({64, 84}, {44, 34}, 6), roundedBox({64, 46}, {52, 12}, 5));
    // The outline is the whole box grown by 5, so it must be filled before the red box.
    cv.fill(grown(box, 5), outline);
    cv.fill(box, c::kRed);
    cv.fill(joined(roundedBox({64, 80}, {9, 44}, 2), roundedBox({64, 46}, {52, 4}, 2)), c::kGold);
    for (float side : {-1.0f, 1.0f}) cv.fill(ring({64 + 16 * side, 24}, 12, 7), c::kGold);
  });
}

eng::SpriteRef starIcon() {
  return icon("star", [](Canvas& cv) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
      const float a = 3.14159265f * float(i) / 5;
      // Even points lie on the outer radius 56, odd ones on 24, 36 degrees apart. Point 0 is (64,
      // 12), the top tip.
      points.push_back(Vec2(64, 68) + (i % 2 ? 24.0f : 56.0f) * Vec2(std::sin(a), -std::cos(a)));
    }
    const Shape star = polygon(points);
    cv.fill(grown(star, 5), {0.25f, 0.16f, 0.08f, 1});
    cv.fill(star, c::kGold);
    cv.fill(grown(star, -12), c::kGoldLight);
  });
}

}  // namespace content::models
