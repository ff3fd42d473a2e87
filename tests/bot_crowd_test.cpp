// A bot with its real crowd: far bots hide their pets, near again they come back one a frame.
#include <gtest/gtest.h>

#include "crowd_fixture.h"
#include "match/bot.h"

namespace {

TEST(BotCrowd, FarHidesThePetsAndNearBringsThemBackOneAFrame) {
  crowd_test::CrowdWorld t;
  content::LeaderSpec heroSpec = t.describe("Hero", 8, {0, 0, 0});
  // Speed 0 keeps the hero at the origin, so the bot's x is its distance from the hero.
  heroSpec.speed = 0;
  content::makeLeader(t.w, heroSpec).gameObject().setActive(true);
  content::LeaderSpec botSpec = t.describe("1Bot", 8, {10, 0, 0});
  botSpec.speed = 0;  // stays where the test puts it
  match::Controll& bot = content::makeLeader(t.w, botSpec);
  auto* b = bot.gameObject().add<match::Bot>();
  bot.gameObject().setActive(true);
  // The bot's onStart draws a random timer, so the timer is set only after these first frames;
  // otherwise the start delay would be left to chance.
  t.run(0.1f);
  bot.countPet = 5;
  b->timer = match::Bot::kStartDelay;

  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    t.w.frame(crowd_test::kFrame);
    shown.push_back(t.activePets(bot));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 5}))
      << "from the frame after it comes near, one pet a frame up to its crowd size";
  EXPECT_EQ(bot.gameObject().tag(), "MainMinion");

  // 26.5 is just beyond the distance of 26 at which a near bot goes far; all five pets have to
  // vanish within this one frame.
  bot.gameObject().setPosition({26.5f, 0, 0});
  t.w.frame(crowd_test::kFrame);
  EXPECT_EQ(t.activePets(bot), 0);
  EXPECT_EQ(bot.gameObject().tag(), "Untagged");

  // The crowd shrank while far, so the pets are counted up from none again to 3, not to the
  // earlier 5.
  bot.countPet = 3;
  bot.gameObject().setPosition({23.5f, 0, 0});
  shown.clear();
  for (int i = 0; i < 4; ++i) {
    t.w.frame(crowd_test::kFrame);
    shown.push_back(t.activePets(bot));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
