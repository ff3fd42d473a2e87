/*
 * Builds meshes from axis-aligned boxes, and simple materials to go with them. partsMesh appends
 * the boxes of all parts to shared vertex and index lists and marks each part's stretch as a
 * submesh; boxMesh is the case of one part with one box.
 */
#include "content/crowd_shapes.h"

#include <array>
#include <memory>

namespace content {

using eng::Vec3;

namespace {

// Appends the 24 vertices and 12 triangles of a box with flat normals.
void appendBox(eng::Mesh& m, const BoxPart& box) {
  static const std::array<Vec3, 6> normals{Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                           Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)};
  const Vec3 half = box.size * 0.5f;
  for (const Vec3& n : normals) {
    // Two axes spanning the face, ordered so the triangles wind the same way on every face.
    const Vec3 u = glm::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : glm::normalize(glm::cross(Vec3(0, 1, 0), n));
    const Vec3 v = glm::cross(n, u);
    const uint32_t first = uint32_t(m.vertices.size());
    for (const auto& [a, b] : std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
      eng::Vertex vert;
      // The sum in brackets is a corner of a cube from -1 to 1, which half then stretches. For
      // size (2, 4, 6) the first corner of the +x face is (1, -1, 1) times (1, 2, 3), so (1, -2,
      // 3) from the centre.
      vert.position = box.center + (n + u * a + v * b) * half;
      vert.normal = n;
      vert.uv = eng::Vec2((a + 1) * 0.5f, (b + 1) * 0.5f);
      m.vertices.push_back(vert);
    }
    // Since v is n cross u, u cross v gives n on all six faces, so this one index order winds them
    // all alike.
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(first + i);
  }
}

}  // namespace

eng::MeshRef partsMesh(const char* name, const std::vector<std::vector<BoxPart>>& parts) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = name;
  for (const auto& part : parts) {
    eng::SubMesh sub;
    // A part with no boxes still gets a submesh, with a count of 0, so later parts keep their slot
    // numbers.
    sub.firstIndex = uint32_t(mesh->indices.size());
    for (const BoxPart& box : part) appendBox(*mesh, box);
    sub.indexCount = uint32_t(mesh->indices.size()) - sub.firstIndex;
    mesh->submeshes.push_back(sub);
  }
  mesh->computeBounds();
  return mesh;
}

eng::MeshRef boxMesh(const char* name, Vec3 size, Vec3 center) { return partsMesh(name, {{{center, size}}}); }

eng::MaterialRef material(const char* name, eng::Color color, float emission) {
  auto m = std::make_shared<eng::Material>();
  m->name = name;
  m->color = color;
  m->emission = emission;
  return m;
}

}  // namespace content
