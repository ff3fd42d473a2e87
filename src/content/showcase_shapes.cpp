/*
 * Computes a mesh and two pictures in memory. groundMesh fills a Builder slot by slot, while
 * panelImage and discImage derive a pixel's alpha from its distance to the outline. A call builds
 * a new object, so callers that want to share one keep the returned pointer.
 */
#include "content/showcase_shapes.h"

#include <algorithm>
#include <cmath>

namespace content::showcase {

namespace {

// Appends a part and opens a new material slot when asked.
struct Builder {
  std::shared_ptr<eng::Mesh> mesh = std::make_shared<eng::Mesh>();

  // A slot is a range of the index list: beginSlot notes where it starts, and endSlot sets its
  // length from the quads added since. The ground gets ranges of 12 and 6 indices, starting at 0
  // and 12.
  void beginSlot() { mesh->submeshes.push_back({uint32_t(mesh->indices.size()), 0}); }
  void endSlot() {
    mesh->submeshes.back().indexCount = uint32_t(mesh->indices.size()) - mesh->submeshes.back().firstIndex;
  }

  // Corners go round the outline in order; the quad is split along a-c, and base offsets the
  // indices past earlier vertices.
  void quad(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, eng::Vec3 n) {
    const auto base = uint32_t(mesh->vertices.size());
    for (eng::Vec3 p : {a, b, c, d}) mesh->vertices.push_back({p, n, eng::Color(1), eng::Vec2(0)});
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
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
  // Two strips leave the middle free for the path, so grass and path do not overlap; pathWidth
  // must stay below size.
  b.quad({-h, 0, -h}, {-p, 0, -h}, {-p, 0, h}, {-h, 0, h}, up);
  b.quad({p, 0, -h}, {h, 0, -h}, {h, 0, h}, {p, 0, h}, up);
  b.endSlot();
  b.beginSlot();
  b.quad({-p, 0.01f, -h}, {p, 0.01f, -h}, {p, 0.01f, h}, {-p, 0.01f, h}, up);
  b.endSlot();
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
      // Pixel centres up to r - 1 from the middle are opaque, and alpha reaches 0 at r.
      p[3] = uint8_t(255 * std::clamp(r - d, 0.0f, 1.0f));
    }
  return img;
}

}  // namespace content::showcase
