// How meshes are prepared for the GPU: each vertex carries its one material slot, and closed
// meshes are told apart from open ones, which must show both faces.
#include <gtest/gtest.h>

#include "platform/render/mesh_slots.h"

namespace {

using eng::Vec3;

// A unit cube wound outwards, each face its own four corners.
eng::Mesh cube() {
  eng::Mesh m;
  const Vec3 faces[6][4] = {
      {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
      {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};
  for (const auto& f : faces) {
    const auto base = uint32_t(m.vertices.size());
    for (const Vec3& p : f) m.vertices.push_back({p});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
  }
  return m;
}

TEST(MeshSlots, AVertexSharedBySlotsIsSplitAndUnslottedIndicesAreNeverDrawn) {
  eng::Mesh m;
  for (Vec3 p : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0)}) m.vertices.push_back({p});
  m.indices = {0, 1, 2, 1, 3, 2, 0, 1, 3};
  m.submeshes = {{0, 3}, {3, 3}};  // the last triangle is in no slot
  const render::SlottedMesh s = render::slotVertices(m);
  ASSERT_EQ(s.indices.size(), 9u);
  auto slotAt = [&](size_t i) { return s.vertices[s.indices[i]].slot; };
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(slotAt(i), 0) << i;
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(slotAt(i), 1) << i;
  for (size_t i = 6; i < 9; ++i) EXPECT_EQ(slotAt(i), render::kNoSlot) << i;
  EXPECT_EQ(s.vertices[s.indices[3]].position, s.vertices[s.indices[1]].position);  // a copy of vertex 1
  EXPECT_EQ(s.vertices.size(), 4u + 2u + 3u);
  m.submeshes.clear();  // one slot for everything
  EXPECT_EQ(render::slotVertices(m).vertices.size(), 4u);
  m.vertices.push_back(m.vertices[1]);  // an equal vertex is joined with the first
  m.indices.insert(m.indices.end(), {4, 2, 3});
  const render::SlottedMesh joined = render::slotVertices(m);
  EXPECT_EQ(joined.vertices.size(), 4u);
  EXPECT_EQ(joined.indices[9], joined.indices[1]);
}

TEST(MeshSlots, OnlyClosedMeshesWoundOutwardsMayLoseTheirBackFaces) {
  eng::Mesh m = cube();
  EXPECT_TRUE(render::isClosed(m));
  eng::Mesh inside = m;
  for (size_t t = 0; t < inside.indices.size(); t += 3)
    std::swap(inside.indices[t + 1], inside.indices[t + 2]);
  EXPECT_FALSE(render::isClosed(inside));
  eng::Mesh open = m;
  open.indices.resize(open.indices.size() - 6);  // one face missing
  EXPECT_FALSE(render::isClosed(open));
  eng::Mesh flipped = m;
  std::swap(flipped.indices[1], flipped.indices[2]);  // one triangle wound the other way
  EXPECT_FALSE(render::isClosed(flipped));
  EXPECT_FALSE(render::isClosed(eng::Mesh{}));
}

}  // namespace
