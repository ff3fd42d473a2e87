/*
 * Checks the generated meshes, the shape builders and the skin materials by their data, without
 * drawing anything. One list pairs each mesh with the number of material slots it must have, and a
 * single test walks that list for the index, slot, normal and bounds rules. The shape tests bypass
 * the list: they fill a MeshBuilder directly and look at the built triangles. The sharing tests
 * compare the handles that the getters return, so they hold only while repeated calls give back
 * the same object.
 */
#include "content/models/models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/models/shapes.h"
#include "content/models/skins.h"

using namespace content::models;
using eng::Vec3;

namespace {

// The label goes into the failure trace, and slots is the expected count, written by hand. A model
// that gains or loses a material slot needs its entry in the list changed too.
struct Named {
  std::string what;
  eng::MeshRef mesh;
  size_t slots;
};

std::vector<Named> catalogue() {
  std::vector<Named> all{{"petBody", petBody(), 2},
                         {"petBackpack", petBackpack(), 1},
                         {"leaderBody", leaderBody(), 3},
                         {"farmer", farmer(), 1},
                         {"grassTuft", grassTuft(), 1},
                         {"groundTile", groundTile(), 1},
                         {"fence", fence(), 1},
                         {"fencePost", fencePost(), 1},
                         {"crate", crate(), 1},
                         {"hayBale", hayBale(), 1},
                         {"gardenBed", gardenBed(), 1},
                         {"windmillTower", windmillTower(), 1},
                         {"windmillBlades", windmillBlades(), 1},
                         {"speedBoost", speedBoost(), 1},
                         {"shieldBoost", shieldBoost(), 1},
                         {"crowdBoost", crowdBoost(), 1},
                         {"coin", coin(), 1},
                         {"crown", crown(), 1},
                         {"arrow", arrow(), 1},
                         {"button", button(), 1},
                         {"panel", panel(), 1},
                         {"roundedQuad", roundedQuad(3, 1, 0.4f), 1},
                         {"barn", barn(), 1},
                         {"tractor", tractor(), 1},
                         {"scarecrow", scarecrow(), 1},
                         {"dirtPatch", dirtPatch(), 1},
                         {"grassPatch", grassPatch(), 1},
                         {"shieldBubble", shieldBubble(), 1}};
  // The label carries the index, so a failure in a variant reads as "tree2" and not just "tree".
  for (int i = 0; i < kAnimalCount; ++i) all.push_back({"animal" + std::to_string(i), animal(Animal(i)), 1});
  for (int i = 0; i < kTreeVariants; ++i) all.push_back({"tree" + std::to_string(i), tree(i), 1});
  for (int i = 0; i < kBushVariants; ++i) all.push_back({"bush" + std::to_string(i), bush(i), 1});
  for (int i = 0; i < kFlowerVariants; ++i) all.push_back({"flower" + std::to_string(i), flower(i), 1});
  for (int i = 0; i < kRockVariants; ++i) all.push_back({"rock" + std::to_string(i), rock(i), 1});
  for (int i = 0; i < kProduceCount; ++i)
    all.push_back({"produce" + std::to_string(i), produce(Produce(i)), 1});
  return all;
}

// Each triangle's normal must point away from the centre of the convex shape it belongs to.
void expectOutward(const eng::Mesh& m, Vec3 centre) {
  // Only the first corner's normal is tested, against the line from the centre to the triangle's
  // middle. With a middle 0.5 to the right of the centre, a normal of (1, 0, 0) gives 0.5 and
  // passes, while a flipped one gives -0.5. This works only if the centre lies inside the shape.
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 mid = (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                      m.vertices[m.indices[t + 2]].position) /
                     3.0f;
    ASSERT_GT(glm::dot(m.vertices[m.indices[t]].normal, mid - centre), 0) << m.name << " triangle " << t / 3;
  }
}

}  // namespace

TEST(Models, EveryMeshIsWellFormed) {
  for (const Named& n : catalogue()) {
    SCOPED_TRACE(n.what);
    const eng::Mesh& m = *n.mesh;
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    EXPECT_EQ(m.slotCount(), n.slots);
    // Slots must be stored in index order with no gap or overlap. With slots of 6 and 12 indices,
    // the first must start at 0 and the second at 6, and next ends at 18, which must be the whole
    // list.
    uint32_t next = 0;
    for (const eng::SubMesh& s : m.submeshes) {
      EXPECT_EQ(s.firstIndex, next) << "slots must tile the index list";
      EXPECT_GT(s.indexCount, 0u) << "empty slot";
      EXPECT_EQ(s.indexCount % 3, 0u);
      next = s.firstIndex + s.indexCount;
    }
    EXPECT_EQ(next, m.indices.size());
    // The box starts inside out, so the first vertex sets both corners. It grows over the vertex
    // list and not the index list, so a vertex that no triangle uses still counts towards the
    // expected bounds.
    Vec3 lo(1e9f), hi(-1e9f);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const eng::Vertex& v : m.vertices) {
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR(glm::length(m.bounds.min() - lo), 0, 1e-4f);
    EXPECT_NEAR(glm::length(m.bounds.max() - hi), 0, 1e-4f);
    // The three extents are summed, so a flat mesh with one extent of zero passes and only one
    // collapsed to almost a point fails.
    EXPECT_GT(m.bounds.extents.x + m.bounds.extents.y + m.bounds.extents.z, 0.1f);
  }
}

TEST(Models, CataloguedMeshesAreSharedAndDistinct) {
  EXPECT_EQ(petBody(), petBody());
  EXPECT_EQ(tree(1), tree(1 + kTreeVariants)) << "variants wrap";
  // In C++, -1 % n is -1, so a bare remainder would not do here: a negative variant has to come
  // round to the last one.
  EXPECT_EQ(tree(-1), tree(kTreeVariants - 1));
  EXPECT_NE(tree(0), tree(1));
  EXPECT_EQ(roundedQuad(3, 1, 0.4f), roundedQuad(3, 1, 0.4f));
  // The last argument alone tells these two apart, so a shared quad has to be looked up by all its
  // arguments and not just the first two.
  EXPECT_NE(roundedQuad(3, 1, 0.4f), roundedQuad(3, 1, 0.2f));
  EXPECT_EQ(leaderBody()->name, "Cube");
  EXPECT_EQ(plainMaterial(), plainMaterial());
}

TEST(Models, StandingModelsRestOnTheGround) {
  for (const eng::MeshRef& m : {petBody(), leaderBody(), farmer(), tree(0), crate(), gardenBed(), fence(),
                                barn(), tractor(), scarecrow()})
    EXPECT_NEAR(m->bounds.min().y, 0, 0.03f) << m->name;
}

// A row is its pieces end to end, two units apart, centred as one piece is.
TEST(Models, FenceRowLaysItsPiecesEndToEnd) {
  const eng::Mesh& piece = *fence();
  const eng::Mesh& row = *fenceRow(3);
  EXPECT_EQ(row.indices.size(), 3 * piece.indices.size());
  EXPECT_EQ(row.slotCount(), piece.slotCount());
  // Three pieces sit at x = -2, 0 and 2, so the row reaches 2 further than a single piece on each
  // side.
  EXPECT_NEAR(row.bounds.min().x, piece.bounds.min().x - 2, 1e-5f);
  EXPECT_NEAR(row.bounds.max().x, piece.bounds.max().x + 2, 1e-5f);
  EXPECT_NEAR(row.bounds.min().y, piece.bounds.min().y, 1e-6f);
  EXPECT_EQ(fenceRow(3), fenceRow(3));
  EXPECT_NE(fenceRow(3), fenceRow(4));
}

TEST(Shapes, FacesPointOutwardForAnyPlacement) {
  // The second placement turns the shape and scales it unevenly, where normals can't simply go
  // through the same matrix as positions. The third mirrors it in x, which reverses the order of
  // each triangle's corners. Normals must come out pointing outward in both.
  const std::vector<eng::Mat4> placements{place({}, Vec3(1)), place({1, 2, 3}, {2, 0.5f, 1}, {30, 45, 10}),
                                          place({0, 0, 0}, {-1, 1, 1})};
  for (const eng::Mat4& m : placements) {
    // The fourth column of the matrix is its translation, which is where the shape's local origin
    // lands. Each shape tested below must therefore enclose its own origin.
    const Vec3 centre(m[3]);
    // This takes a plain function pointer, so the lambdas passed in can't capture anything and
    // receive the placement as a parameter.
    auto check = [&](void (*fill)(MeshBuilder&, const eng::Mat4&)) {
      MeshBuilder b("shape");
      fill(b, m);
      expectOutward(*b.build(), centre);
    };
    check([](MeshBuilder& b, const eng::Mat4& p) { box(b, p, eng::Color(1)); });
    check([](MeshBuilder& b, const eng::Mat4& p) { frustum(b, p, 7, 0.5f, eng::Color(1)); });
    check([](MeshBuilder& b, const eng::Mat4& p) { frustum(b, p, 3, 0, eng::Color(1)); });
    check([](MeshBuilder& b, const eng::Mat4& p) { ball(b, p, 1, eng::Color(1)); });
    check([](MeshBuilder& b, const eng::Mat4& p) { wedge(b, p, eng::Color(1)); });
    check([](MeshBuilder& b, const eng::Mat4& p) { prism(b, p, roundedRect(1, 0.6f, 0.2f), eng::Color(1)); });
    check([](MeshBuilder& b, const eng::Mat4& p) {
      prism(b, p, {{0, 0.5f}, {0.4f, -0.3f}, {-0.4f, -0.3f}}, eng::Color(1));  // clockwise outline
    });
  }
}

TEST(Shapes, LumpyBallIsRepeatableAndSeedDependent) {
  auto make = [](unsigned seed) {
    MeshBuilder b("rock");
    lumpyBall(b, place({}, Vec3(1)), 1, 0.2f, seed, eng::Color(1));
    return b.build();
  };
  const auto a = make(3), again = make(3), other = make(4);
  // Equal vertex counts show that the seed moves vertices without adding any, so index 5 names the
  // same vertex in all three builds.
  ASSERT_EQ(a->vertices.size(), other->vertices.size());
  EXPECT_EQ(a->vertices[5].position, again->vertices[5].position);
  EXPECT_NE(a->vertices[5].position, other->vertices[5].position);
}

TEST(Skins, AtLeastFortyFiveVisiblyDifferentTriples) {
  ASSERT_GE(kSkinCount, 45);
  std::vector<std::array<eng::MaterialRef, 3>> skins;
  for (int i = 0; i < kSkinCount; ++i) skins.push_back(skinMaterials(i));
  for (int i = 0; i < kSkinCount; ++i) {
    for (int j = i + 1; j < kSkinCount; ++j) {
      // The difference is the sum of three RGB distances, one for each material, with alpha left
      // out. Shifting one channel by 0.1 in all three materials gives 0.3 and passes; shifting it
      // by 0.08 gives 0.24 and counts as alike.
      float d = 0;
      for (int k = 0; k < 3; ++k) d += glm::length(Vec3(skins[i][k]->color - skins[j][k]->color));
      EXPECT_GT(d, 0.25f) << "skins " << i << " and " << j << " look alike";
    }
    for (int k = 0; k < 3; ++k) {
      const eng::Color c = skins[i][k]->color;
      EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a == 1) << i;
    }
  }
  EXPECT_EQ(skinMaterials(3)[0], skins[3][0]) << "materials are shared";
  EXPECT_EQ(skinMaterials(kSkinCount + 3)[1], skins[3][1]) << "indices wrap";
  EXPECT_NE(skins[0][0], skins[0][2]);
}
