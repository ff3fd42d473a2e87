// The daily gift, the weekly calendar and the achievements.
#include "menu/menu_values.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using MenuDaily = MenuFixture;

// The gift is there whenever giftDay differs from the device's day. Taking it on day 5 stores 5,
// which keeps the button away on reopening, and day 6 brings it back.
TEST_F(MenuDaily, GiftOncePerDayOfTheMonth) {
  returningPlayer();
  ASSERT_NE(obj("b_daily"), nullptr) << "never taken: 999 equals no day";
  press("b_daily");
  EXPECT_EQ(store("gold"), 3950 + 7000);
  EXPECT_EQ(store("giftDay"), 5);
  EXPECT_EQ(obj("b_daily"), nullptr);
  openMenu();
  EXPECT_EQ(obj("b_daily"), nullptr);
  device.day = 6;
  openMenu();
  EXPECT_NE(obj("b_daily"), nullptr);
}

// Without a video neither the button nor giftDay may change, or the player would lose the day's
// gift for nothing.
TEST_F(MenuDaily, NoVideoKeepsTheGift) {
  returningPlayer();
  videosReady(false);
  press("b_daily");
  EXPECT_NE(obj("b_daily"), nullptr);
  EXPECT_EQ(store("giftDay"), 999);
}

TEST_F(MenuDaily, GiftArrivingLateRemovesTheGiftButtonNotTheLastPressedOne) {
  returningPlayer();
  sdk::AndroidSimulator& android = installAndroidHost();
  // press() runs 0.3 s, so a video of 0.5 s is still playing when it returns. The 0.3 s before the
  // answer leave room for another press in between.
  android.settings.videoSeconds = 0.5f;
  android.settings.answerDelay = 0.3f;
  press("b_daily");
  ASSERT_TRUE(android.videoPlaying());
  // The limit of 600 frames, 10 s, makes a video that never ends fail the test instead of hanging
  // it.
  for (int i = 0; i < 600 && android.videoPlaying(); ++i) w.frame(kFrame);
  ASSERT_FALSE(android.videoPlaying());
  menu().Press(must("b_achiv"));  // pressed while the host's answer is on its way
  // Long enough for both the answer and the delayed press. The reward has to remove b_daily
  // itself: removing whichever button was pressed last would take b_achiv.
  run(0.5f);
  EXPECT_EQ(store("giftDay"), 5);
  EXPECT_EQ(obj("b_daily"), nullptr);
  EXPECT_NE(obj("b_achiv"), nullptr);
}

using MenuWeekly = MenuFixture;

// The tag decides what a touch can press, so days other than today's are Untagged. tap() is needed
// here, since press() hands the object to the controller without a pointer ray.
TEST_F(MenuWeekly, OnlyTodaysRewardIsPressableAndClaimedDaysAreDarker) {
  returningPlayer();
  setStore("weeklyStart", 1);
  setStore("weekDay", 3);
  openMenu();
  EXPECT_EQ(cameraX(), menu::kPageWeekly);
  EXPECT_EQ(must("b_day3").tag(), "Button");
  EXPECT_EQ(tintOf("b_day3"), menu::kToday);
  EXPECT_EQ(tintOf("b_day2"), menu::kClaimedDay);
  EXPECT_EQ(tintOf("b_day4"), menu::kOtherDay);
  for (const char* d : {"b_day1", "b_day2", "b_day4", "b_day7"}) EXPECT_EQ(must(d).tag(), "Untagged") << d;
  tap("b_day4");
  EXPECT_EQ(store("weekDay"), 3) << "another day's button ignores presses";
  tap("b_day3");
  EXPECT_EQ(store("weekDay"), 4);
  EXPECT_EQ(store("newDay"), 5);
  EXPECT_EQ(cameraX(), menu::kPagePlay);
}

TEST_F(MenuWeekly, DaySevenPays70000AndTheNextClaimIsDayOneWithASkin) {
  returningPlayer();
  setStore("weeklyStart", 1);
  setStore("weekDay", 7);
  openMenu();
  const int gold = store("gold");
  press("b_day7");
  EXPECT_EQ(store("gold"), gold + 70000);
  EXPECT_EQ(store("weekDay"), 1);
  // The claim stored day 5 as newDay, so the device must move on to another day before the
  // calendar opens again.
  device.day = 6;
  openMenu();
  EXPECT_EQ(cameraX(), menu::kPageWeekly);
  press("b_day1");
  // showSkin holds the number of the skin just given, here one from 5 to 8, and that number also
  // names the key that marks it as owned.
  const int skin = store("showSkin");
  EXPECT_GE(skin, 5);
  EXPECT_LE(skin, 8);
  EXPECT_EQ(store("skin" + std::to_string(skin)), 1);
  EXPECT_EQ(store("curSkin"), 0) << "a gift is owned, not worn";
  EXPECT_EQ(store("weekDay"), 2);
}

TEST_F(MenuWeekly, CoinAndSkinDaysOfTheWholeWeek) {
  returningPlayer();
  // Indexed by day minus one. A 0 marks a day that gives a skin instead of coins: days 1, 3 and 6.
  const int coins[] = {0, 2000, 0, 5000, 7000, 0, 70000};
  for (int d = 1; d <= 7; ++d) {
    const int before = store("gold");
    // Called directly, so the seven claims can follow each other without changing the date or
    // opening the calendar.
    menu().ClaimWeekDay(d);
    EXPECT_EQ(store("gold") - before, coins[d - 1]) << "day " << d;
    if (coins[d - 1] == 0) {
      EXPECT_EQ(store("skin" + std::to_string(store("showSkin"))), 1) << "day " << d;
    }
    EXPECT_EQ(store("weekDay"), d == 7 ? 1 : d + 1);
  }
}

using MenuAchievements = MenuFixture;

// A best crowd of 25 removes the first two locks but not the third. The badge shows at local
// position 0 and is hidden at y 999; collecting a reward hides it, and only a menu start works out
// again whether something is ready.
TEST_F(MenuAchievements, ThresholdsUnlockAndTheBadgeShowsWhatIsReady) {
  returningPlayer();
  setStore("maxPet", 25);
  openMenu();
  EXPECT_EQ(obj("b_a1"), nullptr);
  EXPECT_EQ(obj("b_a2"), nullptr);
  EXPECT_NE(obj("b_a3"), nullptr) << "50 needed";
  EXPECT_EQ(must("i_ach").localPosition(), eng::Vec3(0));

  press("b_ach1");
  EXPECT_EQ(store("achi1"), 1);
  EXPECT_EQ(store("gold"), 3950 + 300);
  EXPECT_EQ(obj("b_ach1"), nullptr);
  EXPECT_EQ(tintOf("tile1"), menu::kCollected);
  EXPECT_EQ(must("i_ach").localPosition().y, 999) << "hidden until the next menu start though 2 is ready";

  openMenu();
  EXPECT_EQ(obj("b_ach1"), nullptr);
  EXPECT_EQ(tintOf("tile1"), menu::kCollected);
  EXPECT_EQ(must("i_ach").localPosition(), eng::Vec3(0));
}

// A best crowd of 300 unlocks all nine in one visit. Starting from 0 coins, the stored total is
// the plain sum of the rewards, 30300.
TEST_F(MenuAchievements, AllNineReadyAt300PayTheirSum) {
  returningPlayer();
  setStore("maxPet", 300);
  setStore("gold", 0);
  openMenu();
  for (int n = 1; n <= 9; ++n) press("b_ach" + std::to_string(n));
  EXPECT_EQ(store("gold"), 300 + 500 + 1000 + 1500 + 2000 + 3000 + 5000 + 7000 + 10000);
}

// Numbers outside the table get a harmless default instead of failing: 0 asks for a crowd of 1 and
// pays 0. The last real entry, 9, asks for 300.
TEST_F(MenuAchievements, OtherNumbersNeedOneAndPayNothing) {
  EXPECT_EQ(menu::achievement(0).maxPet, 1);
  EXPECT_EQ(menu::achievement(0).coins, 0);
  EXPECT_EQ(menu::achievement(9).maxPet, 300);
}

}  // namespace
}  // namespace menu_test
