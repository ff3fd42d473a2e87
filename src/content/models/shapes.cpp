/*
 * Turns unit-sized solids into coloured triangles in a MeshBuilder. A shape function wraps the
 * builder and the caller's matrix in a Placer, then hands it corners in unit coordinates,
 * counter-clockwise as seen from outside; the Placer applies the matrix and keeps that winding
 * right under mirroring. The two ball shapes read a shared table of subdivided icosahedra, built
 * once, and differ only in the radius they give each point.
 */
#include "content/models/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace content::models {

using eng::Color;
using eng::Mat4;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Emits a triangle given in unit coordinates, outward for the unit shape.
struct Placer {
  MeshBuilder& b;
  const Mat4& m;
  // A negative determinant means the matrix flips handedness, as a size of (-1, 1, 1) does; a flip
  // on two axes cancels out and counts as unmirrored.
  bool mirrored = glm::determinant(Mat4(m)) < 0;

  Vec3 at(Vec3 p) const { return Vec3(m * eng::Vec4(p, 1)); }
  void tri(Vec3 p, Vec3 q, Vec3 r, Color c) const {
    // Swapping two corners undoes the flip; without it a mirrored shape would show its inside.
    if (mirrored) std::swap(q, r);
    b.triangle(at(p), at(q), at(r), c);
  }
  void quad(Vec3 p, Vec3 q, Vec3 r, Vec3 s, Color c) const {
    tri(p, q, r, c);
    tri(p, r, s, c);
  }
};

using Face = std::array<int, 3>;

struct Geodesic {
  std::vector<Vec3> points;
  std::vector<Face> faces;
};

Geodesic icosahedron() {
  const float t = (1 + std::sqrt(5.0f)) / 2;
  Geodesic g;
  g.points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vec3& p : g.points) p = glm::normalize(p);
  g.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
             {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  return g;
}

// Splits each face into four and pushes the new points out to the unit sphere. Old points keep
// their indices and new ones follow, so 12 points and 20 faces become 42 and 80, then 162 and 320.
Geodesic subdivide(const Geodesic& in) {
  Geodesic out{in.points, {}};
  std::map<std::pair<int, int>, int> middles;
  auto middle = [&](int a, int b) {
    // Two faces walk their shared edge in opposite directions; the sorted pair gives both the same
    // key, so they share one middle point.
    const auto key = std::minmax(a, b);
    if (auto it = middles.find(key); it != middles.end()) return it->second;
    out.points.push_back(glm::normalize(in.points[a] + in.points[b]));
    return middles[key] = int(out.points.size()) - 1;
  };
  for (const Face& f : in.faces) {
    const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
    out.faces.insert(out.faces.end(), {{f[0], ab, ca}, {f[1], bc, ab}, {f[2], ca, bc}, {ab, bc, ca}});
  }
  return out;
}

const Geodesic& geodesic(int detail) {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. A detail of 5 gives level 2, and -1 gives level 0.
  static const std::array<Geodesic, 3> levels = [] {
    std::array<Geodesic, 3> l{icosahedron()};
    l[1] = subdivide(l[0]);
    l[2] = subdivide(l[1]);
    return l;
  }();
  return levels[std::clamp(detail, 0, 2)];
}

float hash01(unsigned seed, int index) {
  unsigned h = seed * 747796405u + unsigned(index) * 2891336453u + 12345u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  // 24 bits fit a float exactly, so the result runs from 0 to 1, both ends included.
  return float(h & 0xffffff) / float(0xffffff);
}

// radius holds one entry per point, not per face corner: faces that meet at a point move it alike,
// so no gaps open.
void emitGeodesic(const Placer& p, const Geodesic& g, const std::vector<float>& radius, Color color) {
  for (const Face& f : g.faces)
    p.tri(g.points[f[0]] * radius[f[0]], g.points[f[1]] * radius[f[1]], g.points[f[2]] * radius[f[2]], color);
}

}  // namespace

Mat4 place(Vec3 position, Vec3 size, Vec3 eulerDegrees) {
  Mat4 m = glm::translate(Mat4(1), position);
  m *= glm::mat4_cast(eng::fromEuler(eulerDegrees));
  return glm::scale(m, size);
}

void box(MeshBuilder& b, const Mat4& m, Color color) {
  const Placer p{b, m};
  const float h = 0.5f;
  p.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, color);      // +z
  p.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, color);  // -z
  p.quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, color);      // +x
  p.quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, color);  // -x
  p.quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, color);      // +y
  p.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, color);  // -y
}

void frustum(MeshBuilder& b, const Mat4& m, int sides, float topRatio, Color color) {
  const Placer p{b, m};
  const int n = std::max(sides, 3);
  auto rim = [&](int i, float y, float r) {
    // The remainder sends the last side back to angle 0 exactly, so the seam closes on identical
    // coordinates.
    const float a = 2 * kPi * float(i % n) / float(n);
    return Vec3(std::sin(a) * r, y, std::cos(a) * r);
  };
  const float top = 0.5f * topRatio;
  const Vec3 bottomCentre(0, -0.5f, 0), topCentre(0, 0.5f, 0);
  for (int i = 0; i < n; ++i) {
    const Vec3 b0 = rim(i, -0.5f, 0.5f), b1 = rim(i + 1, -0.5f, 0.5f);
    const Vec3 t0 = rim(i, 0.5f, top), t1 = rim(i + 1, 0.5f, top);
    // With no top radius the cap and half of each side would have no area, so a cone gets two
    // triangles a side instead of four.
    if (top > 0) {
      p.quad(b0, b1, t1, t0, color);
      p.tri(topCentre, t0, t1, color);
    } else {
      p.tri(b0, b1, topCentre, color);
    }
    p.tri(bottomCentre, b1, b0, color);
  }
}

void ball(MeshBuilder& b, const Mat4& m, int detail, Color color) {
  const Geodesic& g = geodesic(detail);
  emitGeodesic({b, m}, g, std::vector<float>(g.points.size(), 0.5f), color);
}

void lumpyBall(MeshBuilder& b, const Mat4& m, int detail, float jitter, unsigned seed, Color color) {
  const Geodesic& g = geodesic(detail);
  std::vector<float> radius(g.points.size());
  // Maps the hash from 0..1 to -1..1: a jitter of 0.2 gives radii between 0.4 and 0.6.
  for (size_t i = 0; i < radius.size(); ++i) radius[i] = 0.5f * (1 + jitter * (2 * hash01(seed, int(i)) - 1));
  emitGeodesic({b, m}, g, radius, color);
}

void wedge(MeshBuilder& b, const Mat4& m, Color color) {
  const Placer p{b, m};
  const float h = 0.5f;
  const Vec3 lf(-h, -h, h), rf(h, -h, h), tf(0, h, h), lb(-h, -h, -h), rb(h, -h, -h), tb(0, h, -h);
  p.tri(lf, rf, tf, color);
  p.tri(rb, lb, tb, color);
  p.quad(rf, rb, tb, tf, color);
  p.quad(lb, lf, tf, tb, color);
  p.quad(lb, rb, rf, lf, color);
}

void prism(MeshBuilder& b, const Mat4& m, const std::vector<Vec2>& outline, Color color) {
  const Placer p{b, m};
  const size_t n = outline.size();
  float area = 0;
  Vec2 centre(0);
  for (size_t i = 0; i < n; ++i) {
    area += outline[i].x * outline[(i + 1) % n].y - outline[(i + 1) % n].x * outline[i].y;
    centre += outline[i];
  }
  centre /= float(n);
  // The sum is twice the signed area, and only its sign matters: a clockwise outline has each edge
  // reversed below, so its faces still look outwards.
  const bool ccw = area > 0;
  const Vec3 front(centre, -0.5f), back(centre, 0.5f);
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = outline[i], c = outline[(i + 1) % n];
    if (!ccw) std::swap(a, c);
    const Vec3 af(a, -0.5f), cf(c, -0.5f), ab(a, 0.5f), cb(c, 0.5f);
    p.tri(front, cf, af, color);
    p.tri(back, ab, cb, color);
    p.quad(af, cf, cb, ab, color);
  }
}

std::vector<Vec2> roundedRect(float w, float h, float r, int cornerSteps) {
  // A radius over half the shorter side would make the corner centres cross: 2 x 1 with r 0.8 is
  // cut to 0.5, leaving round ends.
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  const Vec2 inner(w * 0.5f - r, h * 0.5f - r);
  const std::array<Vec2, 4> corners{Vec2(inner.x, -inner.y), Vec2(inner.x, inner.y), Vec2(-inner.x, inner.y),
                                    Vec2(-inner.x, -inner.y)};
  std::vector<Vec2> out;
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= cornerSteps; ++s) {
      // Corner c sweeps the quarter turn from (c - 1) * 90 degrees, so the lower right one runs
      // from -90 to 0. Both arc ends are included, giving 4 * (cornerSteps + 1) points;
      // cornerSteps must be at least 1, as it divides the arc.
      const float a = kPi * 0.5f * (float(c) - 1 + float(s) / float(cornerSteps));
      out.push_back(corners[c] + r * Vec2(std::cos(a), std::sin(a)));
    }
  }
  return out;
}

}  // namespace content::models
