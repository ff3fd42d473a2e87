#include "content/showcase_shapes.h"

#include <algorithm>
#include <cmath>

namespace content::showcase {

namespace {

constexpr float kPi = 3.14159265f;

// Appends a part and opens a new material slot when asked.
struct Builder {
  std::shared_ptr<eng::Mesh> mesh = std::make_shared<eng::Mesh>();

  void beginSlot() { mesh->submeshes.push_back({uint32_t(mesh->indices.size()), 0}); }
  void endSlot() { mesh->submeshes.back().indexCount = uint32_t(mesh->indices.size()) - mesh->submeshes.back().firstIndex; }

  void quad(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, eng::Vec3 n) {
    const auto base = uint32_t(mesh->vertices.size());
    for (eng::Vec3 p : {a, b, c, d}) mesh->vertices.push_back({p, n, eng::Color(1), eng::Vec2(0)});
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  void box(eng::Vec3 center, eng::Vec3 half) {
    const eng::Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
      for (float s : {-1.0f, 1.0f}) {
        const eng::Vec3 n = axes[a] * s, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        const eng::Vec3 c = center + n * half[a], hu = u * half[(a + 1) % 3], hv = v * half[(a + 2) % 3];
        quad(c - hu - hv, c + hu - hv, c + hu + hv, c - hu + hv, n);
      }
  }

  // An ellipsoid; cone-like when top < 1 shrinks the upper rings.
  void sphere(eng::Vec3 center, eng::Vec3 radii, int rings, int segments, float top = 1) {
    const auto base = uint32_t(mesh->vertices.size());
    for (int r = 0; r <= rings; ++r) {
      const float phi = kPi * float(r) / float(rings);
      const float shrink = r < rings / 2 ? top : 1.0f;
      for (int s = 0; s <= segments; ++s) {
        const float theta = 2 * kPi * float(s) / float(segments);
        const eng::Vec3 n(std::sin(phi) * std::cos(theta) * shrink, std::cos(phi), std::sin(phi) * std::sin(theta) * shrink);
        mesh->vertices.push_back({center + n * radii, glm::normalize(n / radii), eng::Color(1), eng::Vec2(0)});
      }
    }
    const auto row = uint32_t(segments + 1);
    for (uint32_t r = 0; r < uint32_t(rings); ++r)
      for (uint32_t s = 0; s < uint32_t(segments); ++s) {
        const uint32_t a = base + r * row + s, b = a + row;
        mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
  }

  std::shared_ptr<eng::Mesh> done() {
    mesh->computeBounds();
    return mesh;
  }
};

}  // namespace

std::shared_ptr<eng::Mesh> groundMesh(float size, float pathWidth) {
  Builder b;
  b.mesh->name = "showcase ground";
  const float h = size * 0.5f, p = pathWidth * 0.5f;
  const eng::Vec3 up(0, 1, 0);
  b.beginSlot();
  b.quad({-h, 0, -h}, {-p, 0, -h}, {-p, 0, h}, {-h, 0, h}, up);
  b.quad({p, 0, -h}, {h, 0, -h}, {h, 0, h}, {p, 0, h}, up);
  b.endSlot();
  b.beginSlot();
  b.quad({-p, 0.01f, -h}, {p, 0.01f, -h}, {p, 0.01f, h}, {-p, 0.01f, h}, up);
  b.endSlot();
  return b.done();
}

std::shared_ptr<eng::Mesh> petMesh() {
  Builder b;
  b.mesh->name = "showcase pet";
  b.beginSlot();
  b.sphere({0, 0.3f, 0}, {0.28f, 0.26f, 0.32f}, 6, 10);
  b.sphere({0, 0.52f, 0.24f}, {0.17f, 0.16f, 0.16f}, 5, 8);
  b.endSlot();
  b.beginSlot();
  b.box({-0.07f, 0.57f, 0.39f}, {0.03f, 0.03f, 0.02f});
  b.box({0.07f, 0.57f, 0.39f}, {0.03f, 0.03f, 0.02f});
  b.box({0, 0.5f, 0.4f}, {0.04f, 0.03f, 0.02f});
  b.endSlot();
  return b.done();
}

std::shared_ptr<eng::Mesh> treeMesh() {
  Builder b;
  b.mesh->name = "showcase tree";
  b.beginSlot();
  b.box({0, 0.6f, 0}, {0.15f, 0.6f, 0.15f});
  b.endSlot();
  b.beginSlot();
  b.sphere({0, 1.9f, 0}, {0.9f, 1.1f, 0.9f}, 6, 9, 0.45f);
  b.endSlot();
  return b.done();
}

std::shared_ptr<eng::Mesh> barnMesh() {
  Builder b;
  b.mesh->name = "showcase barn";
  b.beginSlot();
  b.box({0, 1, 0}, {1.6f, 1, 1.2f});
  b.endSlot();
  b.beginSlot();
  // A gable roof: two slanted planes over the walls and two triangles at the ends.
  const float w = 1.8f, d = 1.35f, eave = 2.0f, ridge = 3.0f;
  b.quad({-w, eave, -d}, {0, ridge, -d}, {0, ridge, d}, {-w, eave, d}, glm::normalize(eng::Vec3(-1, w, 0)));
  b.quad({0, ridge, -d}, {w, eave, -d}, {w, eave, d}, {0, ridge, d}, glm::normalize(eng::Vec3(1, w, 0)));
  for (float z : {-d + 0.15f, d - 0.15f}) {
    const auto base = uint32_t(b.mesh->vertices.size());
    const eng::Vec3 n(0, 0, z < 0 ? -1 : 1);
    for (eng::Vec3 p : {eng::Vec3(-1.6f, eave, z), eng::Vec3(1.6f, eave, z), eng::Vec3(0, ridge - 0.1f, z)})
      b.mesh->vertices.push_back({p, n, eng::Color(1), eng::Vec2(0)});
    b.mesh->indices.insert(b.mesh->indices.end(), {base, base + 1, base + 2});
  }
  b.endSlot();
  b.beginSlot();
  b.box({0, 0.6f, -1.21f}, {0.5f, 0.6f, 0.02f});
  b.endSlot();
  return b.done();
}

std::shared_ptr<eng::Mesh> boxMesh(eng::Vec3 size) {
  Builder b;
  b.mesh->name = "showcase box";
  b.box({0, size.y * 0.5f, 0}, size * 0.5f);
  return b.done();
}

std::shared_ptr<eng::Image> panelImage(int width, int height, int radius) {
  auto img = std::make_shared<eng::Image>();
  img->name = "showcase panel";
  img->width = width;
  img->height = height;
  img->rgba.resize(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Distance outside the rounded rectangle, for a one-pixel soft edge.
      const float dx = std::max({float(radius - x), float(x - (width - 1 - radius)), 0.0f});
      const float dy = std::max({float(radius - y), float(y - (height - 1 - radius)), 0.0f});
      const float outside = std::sqrt(dx * dx + dy * dy) - float(radius);
      const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
      const float shade = 1.0f - 0.18f * float(y) / float(height);  // lighter at the top
      uint8_t* p = &img->rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      p[0] = p[1] = p[2] = uint8_t(255 * shade);
      p[3] = uint8_t(255 * alpha);
    }
  return img;
}

std::shared_ptr<eng::Image> discImage(int size) {
  auto img = std::make_shared<eng::Image>();
  img->name = "showcase disc";
  img->width = img->height = size;
  img->rgba.resize(size_t(size) * size_t(size) * 4);
  const float r = float(size) * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
      uint8_t* p = &img->rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(255 * std::clamp(r - d, 0.0f, 1.0f));
    }
  return img;
}

}  // namespace content::showcase
