// The column test of many boxes gives each box the answer of the box-by-box test.
#include "platform/renderer_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/camera.h"

namespace {

eng::Mat4 lookingAlongZ(eng::Vec3 eye) {
  return glm::perspectiveLH_NO(glm::radians(60.0f), 0.5f, 0.3f, 100.0f) * glm::translate(eng::Mat4(1), -eye);
}

TEST(RendererBoxes, AnswersAsTheTestBoxByBox) {
  const std::vector<eng::Frustum> frusta = {eng::Frustum(lookingAlongZ({0, 0, 0})),
                                            eng::Frustum(lookingAlongZ({500, 0, 0}))};
  const std::vector<eng::Bounds> boxes = {
      {{0, 0, 10}, {1, 1, 1}},             // straight ahead
      {{0, 0, -10}, {1, 1, 1}},            // behind
      {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}},  // across the near plane
      {{0, 0, 101}, {0.5f, 0.5f, 0.5f}},   // just past the far plane
      {{0, 0, 101}, {1, 1, 1}},            // reaching back over it
      {{40, 0, 10}, {1, 1, 1}},            // off to the side
      {{40, 0, 10}, {40, 1, 1}},           // wide enough to reach in
      {{500, 0, 50}, {0, 0, 0}},           // a point, in the second view only
      {{250, 0, 50}, {0, 0, 0}},           // between the two
  };
  eng::RendererBoxes columns;
  columns.resize(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) columns.set(i, boxes[i], true, false);
  columns.test(frusta);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const bool expected =
        eng::boundsInFrustum(boxes[i], frusta[0]) || eng::boundsInFrustum(boxes[i], frusta[1]);
    EXPECT_EQ(columns.seen[i] != 0, expected) << "box " << i;
  }
  // Both answers occur, or the table shows nothing.
  EXPECT_NE(std::count(columns.seen.begin(), columns.seen.end(), 1u), 0);
  EXPECT_NE(std::count(columns.seen.begin(), columns.seen.end(), 0u), 0);
}

TEST(RendererBoxes, ABoxThatDoesNotCountIsNeverSeen) {
  eng::RendererBoxes columns;
  columns.resize(2);
  columns.set(0, {{0, 0, 10}, {1, 1, 1}}, false, false);
  columns.set(1, {{0, 0, 10}, {1, 1, 1}}, true, false);
  columns.test({eng::Frustum(lookingAlongZ({0, 0, 0}))});
  EXPECT_EQ(columns.seen, (std::vector<uint32_t>{0, 1}));
  columns.test({});  // no camera: nothing is seen
  EXPECT_EQ(columns.seen, (std::vector<uint32_t>{0, 0}));
}

TEST(RendererBoxes, APassReachesOnlyWhatChangesOrNoLongerCounts) {
  const eng::Bounds ahead{{0, 0, 10}, {1, 1, 1}}, behind{{0, 0, -10}, {1, 1, 1}};
  struct Entry {
    eng::Bounds box;
    bool counts, wasShown;
  };
  const std::vector<Entry> entries = {
      {ahead, true, true},    // still seen
      {ahead, true, false},   // comes into view
      {behind, true, false},  // still unseen
      {ahead, false, false},  // switched off: may leave the pass
      {behind, true, true},   // goes out of view
      {behind, true, false},  // still unseen
  };
  eng::RendererBoxes columns;
  columns.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    columns.set(i, entries[i].box, entries[i].counts, entries[i].wasShown);
  columns.test({eng::Frustum(lookingAlongZ({0, 0, 0}))});
  std::vector<size_t> reached;
  for (size_t i = columns.firstChange(0); i < columns.size(); i = columns.firstChange(i + 1))
    reached.push_back(i);
  EXPECT_EQ(reached, (std::vector<size_t>{1, 3, 4}));
}

}  // namespace
