#include "platform/crowd_separation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::CrowdSeparation;
using eng::SeparationSphere;
using eng::Vec3;

// Two stacks side by side, taller than a column is searched sphere by sphere: every pair that
// overlaps at the start is met, however high it sits, so many passes leave none overlapping by more than they
// converge to. A pair the search left out would stay as close as it began. The stacks are listed out of
// height order, as a crowd's pets are.
TEST(CrowdSeparationTest, TallPilesAreSeparatedThroughTheirWholeHeight) {
  struct Case {
    const char* name;
    float radii[2];  // alternating up each stack
    float gap;       // between the heights of neighbours in a stack
  };
  const Case cases[] = {
      {"equal spheres", {0.3f, 0.3f}, 0.55f},
      {"a large and a small sphere, further apart in height than two small ones reach", {0.3f, 0.5f}, 0.76f},
  };
  uint32_t masks[32] = {};
  masks[0] = 1;
  for (const Case& c : cases) {
    std::vector<SeparationSphere> spheres;
    for (int stack = 0; stack < 2; ++stack)
      for (int listed = 0; listed < 24; ++listed) {
        const int i = listed * 7 % 24;  // the place up the stack
        spheres.push_back({Vec3(0.1f + 0.9f * float(stack), c.gap * float(i) + 0.2f * float(stack), 0.1f),
                           c.radii[i % 2], 1, 0});
      }
    CrowdSeparation separation;
    separation.solve(spheres, masks, 300);
    for (size_t a = 0; a < spheres.size(); ++a)
      for (size_t b = a + 1; b < spheres.size(); ++b)
        EXPECT_GT(glm::distance(spheres[a].center, spheres[b].center),
                  spheres[a].radius + spheres[b].radius - 0.01f)
            << c.name << ": spheres " << a << " and " << b;
  }
}

// A pass skips the pairs that are apart where nearly all overlap, and pushes them by a masked zero
// where many don't, chosen by how the last pass went. Either way the crowd ends where it would.
TEST(CrowdSeparationTest, APassMovesTheCrowdTheSameAfterALooseOrADenseOne) {
  uint32_t masks[32] = {};
  masks[0] = 1;
  std::vector<SeparationSphere> crowd;
  for (int i = 0; i < 40; ++i)  // a loose crowd: some neighbours overlap, some are just apart
    crowd.push_back({Vec3(0.37f * float(i % 8), 0.05f * float(i % 3), 0.41f * float(i / 8)),
                     0.2f + 0.01f * float(i % 5), 1 + float(i % 2), 0});
  std::vector<SeparationSphere> loose = {
      {Vec3(0), 0.3f, 1, 0}, {Vec3(0.5f, 0, 0), 0.3f, 1, 0}, {Vec3(1.19f, 0, 0), 0.3f, 1, 0}};
  std::vector<SeparationSphere> dense(8, {Vec3(3, 0, 3), 0.3f, 1, 0});
  for (size_t i = 0; i < dense.size(); ++i) dense[i].center.x += 0.01f * float(i);
  std::vector<SeparationSphere> afterLoose = crowd, afterDense = crowd;
  CrowdSeparation a, b;
  a.solve(loose, masks, 1);
  b.solve(dense, masks, 1);
  a.solve(afterLoose, masks, 1);
  b.solve(afterDense, masks, 1);
  for (size_t i = 0; i < crowd.size(); ++i) {
    EXPECT_EQ(afterLoose[i].center, afterDense[i].center) << "sphere " << i;
    EXPECT_NE(afterLoose[i].center, crowd[i].center) << "sphere " << i << " should have been pushed";
  }
}

}  // namespace
