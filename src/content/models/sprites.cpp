/*
 * Paints interface pictures from shapes that work as distance functions, negative inside, on a
 * canvas whose y grows downwards. Each public function passes a name, a size and a painter to
 * sprite(), which looks the name up in the cache and has the painter fill a new canvas when the
 * picture must be made. Within a painter, later fills cover earlier ones, so the order of the
 * calls is the layering from back to front.
 */
#include "content/models/sprites.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/cache.h"
#include "content/models/canvas.h"
#include "content/models/colours.h"

namespace content::models {

using eng::Color;
using eng::Vec2;
namespace c = colours;

namespace {

constexpr float kSize = 128;
// Centre of the 128 x 128 canvases only; the wider pill has to give its own.
const Vec2 kMid(kSize / 2);
constexpr Color kOutline{0.25f, 0.16f, 0.08f, 1};  // warm dark edge keeps icons readable on any ground

// The name is the picture's identity in the cache, so each drawing needs its own: a name used
// twice would hand the second caller the first one's picture.
eng::SpriteRef sprite(const std::string& name, int w, int h, const std::function<void(Canvas&)>& paint) {
  return cached<eng::SpriteRef>("sprite:" + name, [&] {
    Canvas canvas(w, h);
    paint(canvas);
    return canvas.finish(name);
  });
}

// An icon shape with a dark outline and a lighter top half for a little depth.
void outlined(Canvas& cv, const Shape& s, Color fill, Color light) {
  cv.fill(grown(s, 6), kOutline);
  cv.fill(s, fill);
  // The larger of two distances is negative only where both are, which intersects the shape,
  // shrunk by 5 pixels, with the area above y = 57.6. That cut is measured from kMid, so this
  // helper suits 128-pixel canvases.
  cv.fill([s](Vec2 p) { return std::max(s(p) + 5, p.y - kMid.y * 0.9f); }, light);
}

// Corners alternate between the two radii, starting with an outer one straight up: 5 points give
// 10 corners, 36 degrees apart.
std::vector<Vec2> star(Vec2 centre, float outer, float inner, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = 3.14159265f * float(i) / float(points);
    const float r = i % 2 ? inner : outer;
    out.push_back(centre + r * Vec2(std::sin(a), -std::cos(a)));
  }
  return out;
}

}  // namespace

eng::SpriteRef circleSprite() {
  return sprite("circle", 128, 128, [](Canvas& cv) { cv.fill(circle(kMid, 62), c::kWhite); });
}

eng::SpriteRef ringSprite() {
  return sprite("ring", 128, 128, [](Canvas& cv) { cv.fill(ring(kMid, 54, 14), c::kWhite); });
}

eng::SpriteRef roundedRectSprite() {
  return sprite("roundedRect", 128, 128,
                [](Canvas& cv) { cv.fill(roundedBox(kMid, Vec2(62), 22), c::kWhite); });
}

eng::SpriteRef pillSprite() {
  return sprite("pill", 256, 96, [](Canvas& cv) {
    // The corner radius equals the half height, which makes both ends full half circles.
    cv.fill(roundedBox({128, 48}, {126, 46}, 46), c::kWhite);
  });
}

eng::SpriteRef speedIcon() {
  return sprite("speed", 128, 128, [](Canvas& cv) {
    const Shape bolt = polygon({{72, 8}, {30, 70}, {60, 70}, {48, 120}, {98, 52}, {66, 52}, {84, 8}});
    outlined(cv, bolt, c::kOrange, c::kYellow);
  });
}

eng::SpriteRef shieldIcon() {
  return sprite("shield", 128, 128, [](Canvas& cv) {
    const Shape shield = polygon({{64, 10}, {112, 24}, {106, 76}, {64, 118}, {22, 76}, {16, 24}});
    cv.fill(grown(shield, 6), kOutline);
    cv.fill(shield, c::kWhite);
    // Shrinking by 10 leaves the white below showing as a rim of that width.
    cv.fill(grown(shield, -10), c::kBlue);
    cv.fill(polygon(star({64, 60}, 32, 14, 5)), c::kGold);
  });
}

eng::SpriteRef crowdIcon() {
  return sprite("crowd", 128, 128, [](Canvas& cv) {
    const Shape bell =
        joined(joined(circle({64, 46}, 28), polygon({{38, 46}, {90, 46}, {104, 96}, {24, 96}})),
               roundedBox({64, 98}, {44, 8}, 6));
    // The clapper goes first so that the bell hides its upper part: it spans y 100 to 120, while
    // the bell's outline reaches down to about 112.
    cv.fill(grown(circle({64, 110}, 10), 6), kOutline);
    cv.fill(circle({64, 110}, 10), c::kWoodDark);
    outlined(cv, bell, c::kGold, c::kGoldLight);
    cv.fill(ring({64, 16}, 8, 5), c::kRed);
  });
}

eng::SpriteRef coinIcon() {
  return sprite("coin", 128, 128, [](Canvas& cv) {
    cv.fill(circle(kMid, 60), kOutline);
    cv.fill(circle(kMid, 54), c::kGold);
    cv.fill(ring(kMid, 40, 6), c::kGoldLight);
    cv.fill(polygon(star(kMid, 26, 11, 5)), c::kGoldLight);
  });
}

eng::SpriteRef crownIcon() {
  return sprite("crown", 128, 128, [](Canvas& cv) {
    const Shape crown = polygon({{14, 36}, {40, 64}, {64, 22}, {88, 64}, {114, 36}, {104, 100}, {24, 100}});
    outlined(cv, crown, c::kGold, c::kGoldLight);
    // Each ball sits 2 pixels above its tip; the middle tip is higher than the outer two, hence
    // the separate y.
    for (float x : {14.0f, 64.0f, 114.0f}) cv.fill(circle({x, x == 64 ? 20.0f : 34.0f}, 8), c::kGoldLight);
    cv.fill(circle({64, 82}, 9), c::kRed);
    cv.fill(circle({38, 86}, 6), c::kBlue);
    cv.fill(circle({90, 86}, 6), c::kBlue);
  });
}

eng::SpriteRef arrowIcon() {
  return sprite("arrow", 128, 128, [](Canvas& cv) {
    // The shaft starts at y = 54, above the head's base at 64, so the two overlap and join without
    // a seam.
    cv.fill(joined(polygon({{64, 6}, {118, 64}, {10, 64}}), roundedBox({64, 88}, {20, 34}, 6)), c::kWhite);
  });
}

eng::SpriteRef joystickBase() {
  return sprite("joystickBase", 128, 128, [](Canvas& cv) {
    cv.fill(circle(kMid, 62), Color(1, 1, 1, 0.25f));
    cv.fill(ring(kMid, 58, 6), Color(1, 1, 1, 0.7f));
  });
}

eng::SpriteRef joystickStick() {
  return sprite("joystickStick", 128, 128, [](Canvas& cv) {
    cv.fill(circle(kMid, 62), Color(0.75f, 0.78f, 0.85f, 1));
    // Moved up by 4, the white disc leaves a grey rim of 4 pixels at the top and 12 at the bottom,
    // like shading under a knob.
    cv.fill(circle(kMid - Vec2(0, 4), 54), c::kWhite);
  });
}

namespace {

// turn is in radians; at 0 the first corner points straight up, so four corners make a diamond
// rather than an upright square.
std::vector<Vec2> regular(Vec2 centre, float radius, int corners, float turn) {
  std::vector<Vec2> out;
  for (int i = 0; i < corners; ++i) {
    const float a = turn + 2 * 3.14159265f * float(i) / float(corners);
    out.push_back(centre + radius * Vec2(std::sin(a), -std::cos(a)));
  }
  return out;
}

Shape bar(Vec2 from, Vec2 to, float half) {
  // from and to must differ, because a zero-length direction cannot be normalised. n is the
  // direction turned a quarter, giving the bar its width on both sides.
  const Vec2 d = glm::normalize(to - from), n(-d.y, d.x);
  return polygon({from + n * half, to + n * half, to - n * half, from - n * half});
}

// The ten shapes differ in outline, not only in size or turn.
Shape symbolShape(int n, Vec2 m, float r) {
  switch (n % kRivalSymbols) {
    case 0:
      return circle(m, r * 0.85f);
    case 1:
      // An upright triangle reaches r above its centre but only r / 2 below, so it is moved down
      // to look centred.
      return polygon(regular(m + Vec2(0, r * 0.15f), r, 3, 0));
    case 2:
      return roundedBox(m, Vec2(r * 0.75f), 4);
    case 3:
      return polygon(star(m, r, r * 0.42f, 5));
    case 4:
      return polygon(regular(m, r, 4, 0));
    case 5:
      return joined(roundedBox(m, {r, r * 0.3f}, 3), roundedBox(m, {r * 0.3f, r}, 3));
    case 6:
      return polygon(regular(m, r * 0.9f, 6, 0));
    case 7:
      return ring(m, r * 0.72f, r * 0.3f);
    case 8:
      return joined(bar(m - Vec2(r * 0.7f), m + Vec2(r * 0.7f), r * 0.22f),
                    bar(m + Vec2(-r * 0.7f, r * 0.7f), m + Vec2(r * 0.7f, -r * 0.7f), r * 0.22f));
    default:  // a heart
      return joined(joined(circle(m + Vec2(-r * 0.45f, -r * 0.25f), r * 0.5f),
                           circle(m + Vec2(r * 0.45f, -r * 0.25f), r * 0.5f)),
                    polygon({m + Vec2(-r * 0.93f, -r * 0.05f), m + Vec2(r * 0.93f, -r * 0.05f),
                             m + Vec2(0, r * 0.9f)}));
  }
}

}  // namespace

eng::SpriteRef rivalSymbol(int n) {
  // The second remainder brings negative numbers into range too: -1 becomes 9 and 12 becomes 2.
  // The name uses the wrapped number, so 2 and 12 share one sprite.
  const int k = ((n % kRivalSymbols) + kRivalSymbols) % kRivalSymbols;
  return sprite("rival" + std::to_string(k), 128, 128, [k](Canvas& cv) {
    const Shape s = symbolShape(k, kMid, 46);
    cv.fill(grown(s, 8), kOutline);
    cv.fill(s, c::kWhite);
  });
}

eng::SpriteRef colourSafeIcon() {
  return sprite("colourSafe", 128, 128, [](Canvas& cv) {
    const Shape shapes[] = {circle({34, 40}, 22), polygon(regular({94, 46}, 26, 3, 0)),
                            roundedBox({64, 96}, {20, 20}, 3)};
    // Outlines go down in a pass of their own, so that one shape's dark edge cannot cover a
    // neighbour's white fill if they are moved closer.
    for (const Shape& s : shapes) cv.fill(grown(s, 5), kOutline);
    for (const Shape& s : shapes) cv.fill(s, c::kWhite);
  });
}

}  // namespace content::models
