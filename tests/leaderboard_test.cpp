// The leaderboard: ranking by crowd size with ties to the lower slot, row colours and names, a
// gone leader's row, the pause, and the crown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/controll.h"
#include "match_flow/gui_rank_system.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 0.1f;

// Ten leaders with their own logic switched off, ten rows, a crown.
class LeaderboardTest : public ::testing::Test {
 protected:
  eng::World world;
  match_flow::guiRankSystem* board = nullptr;
  std::vector<match::Controll*> leaders;

  void SetUp() override {
    eng::Ref b = world.create("leaderboard");
    board = b->add<match_flow::guiRankSystem>();
    board->crown = world.create("crown");
    for (int i = 0; i < 10; ++i) {
      eng::Ref leader = world.create(i == 0 ? "Hero" : std::to_string(i) + "Bot");
      leader->setPosition({float(i), 0, 0});
      auto* c = leader->add<match::Controll>();
      c->setEnabled(false);
      c->names = "name" + std::to_string(i);
      c->colorPlayer = eng::Color(0.1f * float(i), 0, 0, 1);
      leaders.push_back(c);
      eng::Ref row = world.create(i == 0 ? "numHero" : "num" + std::to_string(i), b);
      world.create("bgCount", row)->add<eng::SpriteRenderer>();
      world.create("name", row)->add<eng::TextLabel>();
      world.create("count", row)->add<eng::TextLabel>();
      board->unitsGUI.push_back(row);
      board->units.push_back(leader);
    }
  }
  void refresh() {
    for (int i = 0; i < 11; ++i) world.frame(kFrame);
  }
  float height(int slot) { return board->unitsGUI[size_t(slot)]->localPosition().y; }
  std::string rowText(int slot, const char* child) {
    return board->unitsGUI[size_t(slot)]->findChild(child)->get<eng::TextLabel>()->text;
  }
};

TEST_F(LeaderboardTest, LargerCrowdsRankHigherAndTiesGoToTheLowerSlot) {
  const int sizes[] = {5, 9, 5, 0, 12, 9, 1, 1, 3, 2};
  for (int i = 0; i < 10; ++i) leaders[size_t(i)]->countPet = sizes[i];
  refresh();
  // Ranks: 4 (12), 1 (9), 5 (9), 0 (5), 2 (5), 8 (3), 9 (2), 6 (1), 7 (1), 3 (0).
  const int order[] = {4, 1, 5, 0, 2, 8, 9, 6, 7, 3};
  for (int r = 0; r < 10; ++r) {
    EXPECT_FLOAT_EQ(height(order[r]), -0.5f * float(r)) << "rank " << r;
    EXPECT_EQ(rowText(order[r], "count"), std::to_string(sizes[order[r]]));
  }
  world.frame(0.02f);  // at least one physics step
  EXPECT_EQ(board->crown->position(), eng::Vec3(4, 0, 0));
}

TEST_F(LeaderboardTest, FirstRefreshColoursAndNamesTheRowsOnce) {
  leaders[3]->names = "abcdefghijklmn";            // 14: cut to 11
  leaders[4]->names = "abcdefghij";                // 10: whole
  leaders[5]->names = "一二三四五六七八九十壹贰";  // 12 Chinese characters: 11 whole characters
  refresh();
  EXPECT_EQ(rowText(3, "name"), "abcdefghijk");
  EXPECT_EQ(rowText(4, "name"), "abcdefghij");
  EXPECT_EQ(rowText(5, "name"), "一二三四五六七八九十壹");
  EXPECT_EQ(board->unitsGUI[7]->findChild("bgCount")->get<eng::SpriteRenderer>()->color,
            leaders[7]->colorPlayer);
  leaders[4]->names = "changed";
  refresh();
  EXPECT_EQ(rowText(4, "name"), "abcdefghij");
}

TEST_F(LeaderboardTest, GoneLeaderLosesItsRowAndTheOthersStayInOrder) {
  for (int i = 0; i < 10; ++i) leaders[size_t(i)]->countPet = 10 - i;
  refresh();
  world.destroy(board->units[2]);
  refresh();
  EXPECT_FALSE(board->unitsGUI[2]);
  EXPECT_FLOAT_EQ(height(3), -1);  // moved up into the gap
  EXPECT_FLOAT_EQ(height(9), -4);
}

TEST_F(LeaderboardTest, StandsStillWhilePaused) {
  refresh();
  leaders[9]->countPet = 50;
  world.time.timeScale = 0;
  for (int i = 0; i < 50; ++i) world.frame(kFrame);
  EXPECT_FLOAT_EQ(height(9), -4.5f);
  world.time.timeScale = 1;
  refresh();
  EXPECT_FLOAT_EQ(height(9), 0);
}

}  // namespace

namespace {

// A row's count and its place change together, at the refresh: between two refreshes the board
// shows the last one whole, never a bigger count below a smaller one.
TEST_F(LeaderboardTest, CountsAndOrderChangeTogether) {
  for (int i = 0; i < 10; ++i) leaders[size_t(i)]->countPet = 10 + i;
  refresh();
  leaders[0]->countPet += 20;
  world.frame(kFrame);
  EXPECT_EQ(rowText(0, "count"), "10");
  EXPECT_EQ(height(0), -0.5f * 9);
  refresh();
  EXPECT_EQ(rowText(0, "count"), "30");
  EXPECT_EQ(height(0), 0);
}

// A gone leader counts 0, as crowds of 0 do; the living rows below it still close up.
TEST_F(LeaderboardTest, RowsBelowAGoneLeaderCloseUp) {
  for (int i = 0; i < 10; ++i) leaders[size_t(i)]->countPet = i < 5 ? 10 - i : 0;
  refresh();
  world.destroy(board->units[1]);
  refresh();
  const int order[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int r = 0; r < 9; ++r) EXPECT_FLOAT_EQ(height(order[r]), -0.5f * float(r)) << "rank " << r;
}

}  // namespace
