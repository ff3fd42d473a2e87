// The menu controller: menu start, first start, new days, presses and the button table.
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/sound_icon.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using MenuStart = MenuFixture;

// 999 stands for "never" in newDay and giftDay: it equals no day of the month, so any real day
// counts as new.
TEST_F(MenuStart, FreshInstallationStartsWithTheFirstStartValues) {
  openMenu();
  EXPECT_EQ(store("firstStart"), 1);
  EXPECT_EQ(store("gold"), 3950);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(store("skill" + std::to_string(n)), 1);
  EXPECT_EQ(store("skin0"), 1);
  EXPECT_EQ(store("curSkin"), 0);
  EXPECT_EQ(store("newDay"), 999);
  EXPECT_EQ(store("giftDay"), 999);
  EXPECT_EQ(store("weekDay"), 1);
  EXPECT_TRUE(w.settings().hasKey("instBtn"));
  EXPECT_EQ(w.settings().getString("Nickname"), "君");
  EXPECT_EQ(text("PlayerName"), "君");
  EXPECT_EQ(text("t_coins"), "3950");
  EXPECT_EQ(text("t_score"), "0");
  EXPECT_EQ(text("t_lvl1"), "1");
  EXPECT_EQ(text("t_lvl2"), "1");
  EXPECT_EQ(text("t_lvl3"), "3%");
  EXPECT_EQ(text("t_lvl4"), "+5");
  EXPECT_EQ(text("T_COST"), "1200");
  EXPECT_FALSE(must("startSkin").children().empty()) << "the worn skin is on show";
}

TEST_F(MenuStart, FirstStartLayoutLastsOneVisit) {
  openMenu();
  EXPECT_EQ(obj("b_video"), nullptr);
  // Positions are copied before the second openMenu(), which loads the scene anew. The differences
  // show the first visit's layout: both shop buttons 999 lower and so out of view, the daily gift
  // 0.72 higher and the lower panel 0.22 further left.
  const float shopY = must("b_shopmode").position().y, shop1Y = must("b_shopmode1").position().y;
  const float dailyY = must("b_daily").position().y, panelX = must("downPanel").position().x;
  openMenu();
  ASSERT_NE(obj("b_video"), nullptr);
  EXPECT_NEAR(must("b_shopmode").position().y - shopY, 999, 1e-2f);
  EXPECT_NEAR(must("b_shopmode1").position().y - shop1Y, 999, 1e-2f);
  EXPECT_NEAR(dailyY - must("b_daily").position().y, 0.72f, 1e-3f);
  EXPECT_NEAR(must("downPanel").position().x - panelX, 0.22f, 1e-3f);
}

// One stored state at menu start and what must follow, with the device's day fixed at 5. newDay is
// the day the calendar reward was last claimed, and weeklyStart is 1 once a match has been started
// from the menu.
struct DayCase {
  int newDay;
  int weeklyStart;
  float page;
  bool offersReset;
};

TEST_F(MenuStart, NewDayResetsOffersAndOpensTheCalendarOnlyAfterAMatch) {
  const DayCase cases[] = {
      {4, 0, menu::kPagePlay, true},      // new day, never played from the menu
      {4, 1, menu::kPageWeekly, true},    // new day after a match
      {5, 1, menu::kPagePlay, false},     // the reward of today was claimed
      {999, 1, menu::kPageWeekly, true},  // never claimed
  };
  returningPlayer();
  for (const DayCase& c : cases) {
    setStore("newDay", c.newDay);
    setStore("weeklyStart", c.weeklyStart);
    // All offers are marked taken again for each case, so a reset is visible whatever the case
    // before left. The numbering is shifted by one: Shop2 belongs to b_buy3.
    for (int n = 1; n <= 3; ++n) setStore("Shop" + std::to_string(n), 1);
    openMenu();
    EXPECT_EQ(cameraX(), c.page) << "newDay " << c.newDay << " weeklyStart " << c.weeklyStart;
    EXPECT_EQ(store("Shop2"), c.offersReset ? 0 : 1) << "newDay " << c.newDay;
    EXPECT_EQ(tintOf("b_buy3"), c.offersReset ? menu::kOfferOpen : menu::kOfferTaken);
  }
}

// Only the day of the month is stored, so 31 against 31 counts as today even a month later: no
// offer reset, no calendar and no gift.
TEST_F(MenuStart, SameDayOfALaterMonthIsTheSameDay) {
  device.day = 31;
  returningPlayer();
  setStore("newDay", 31);
  setStore("giftDay", 31);
  setStore("weeklyStart", 1);
  setStore("Shop1", 1);
  openMenu();  // a month later, on the 31st again
  EXPECT_EQ(cameraX(), menu::kPagePlay);
  EXPECT_EQ(store("Shop1"), 1);
  EXPECT_EQ(obj("b_daily"), nullptr) << "today's gift was taken";
}

using MenuPresses = MenuFixture;

// The second press restarts the delay. At the middle check 0.3 s have passed since the first
// press, enough for it to have acted, but only 0.2 s since the second, so the camera must not have
// moved yet.
TEST_F(MenuPresses, SecondPressWithinTheDelayReplacesTheFirst) {
  returningPlayer();
  menu().Press(must("b_info"));
  run(0.1f);
  EXPECT_EQ(cameraX(), menu::kPagePlay) << "a button acts only after its animation";
  menu().Press(must("b_achiv"));
  run(0.2f);
  EXPECT_EQ(cameraX(), menu::kPagePlay);
  run(0.1f);
  EXPECT_EQ(cameraX(), menu::kPageAchievements);
  run(1);
  EXPECT_EQ(cameraX(), menu::kPageAchievements) << "the first press never acts";
}

// A single frame is run after Press(), not the usual 0.3 s, so a button that waited for the delay
// would fail here. The unchanged scale shows that no animation began.
TEST_F(MenuPresses, NoEffectButtonsActInTheFrameOfTheTouchWithoutTheAnimation) {
  returningPlayer();
  press("b_skinmode");
  const eng::Vec3 scale = must("b_right").localScale();
  menu().Press(must("b_right"));
  w.frame(kFrame);
  EXPECT_EQ(text("t_numSkin"), "2 / 45");
  EXPECT_EQ(must("b_right").localScale(), scale);
}

// A pointer ray stops at the lock in front of the achievement button. press("b_ach1") would go
// past the lock, which is why this needs tap().
TEST_F(MenuPresses, RealTouchesReachButtonsButNotLockedOrUntaggedOnes) {
  returningPlayer();
  tap("b_info");
  EXPECT_EQ(cameraX(), menu::kPageInfo);
  menu().ShowPage(menu::kPageAchievements);
  run(0.1f);
  tap("b_a1");  // the lock covers "b_ach1"
  EXPECT_EQ(store("achi1"), 0);
  EXPECT_EQ(store("gold"), 3950);
}

TEST_F(MenuPresses, NoCrowdIsIgnoredDuringTheFirstSecondAndAHalf) {
  returningPlayer();
  press("b_play");
  EXPECT_EQ(must("rewardCrowdUp").localPosition().y, 999)
      << "the play button waits 0.6 s before it can be pressed";
  // The ignored press already used 0.3 s, so the next one comes after a little over 0.6 s and
  // opens the crowd offer.
  run(0.3f);
  press("b_play");
  EXPECT_EQ(must("rewardCrowdUp").localPosition(), eng::Vec3(0));
  press("b_nocrowd");
  // Confirms that the press just ignored fell inside the window. If the waits above grew past 1.5
  // s, the checks below would test something else.
  EXPECT_LT(menu().timers, 1.5f);
  EXPECT_EQ(w.sceneName(), "menu");
  // The key must be absent, not 0, since 0 is what an accepted refusal stores below.
  EXPECT_FALSE(w.settings().hasKey("crowdBonus"));
  run(1);
  press("b_nocrowd");
  EXPECT_EQ(w.sceneName(), "game");
  EXPECT_EQ(store("crowdBonus"), 0);
  EXPECT_EQ(store("weeklyStart"), 1);
}

// A failed video must leave the offer usable: the same button works later in the same visit, and
// only then are the bonus of 20 and weeklyStart written.
TEST_F(MenuPresses, CrowdVideoStartsTheMatchWithTheBonusOnlyWhenWatched) {
  returningPlayer();
  videosReady(false);
  run(0.6f);
  press("b_play");
  press("b_crowd");
  EXPECT_EQ(w.sceneName(), "menu");
  EXPECT_EQ(text("TipText"), "暂无广告,请稍后!");
  EXPECT_EQ(must("Tip").localPosition(), eng::Vec3(0));
  EXPECT_FALSE(w.settings().hasKey("crowdBonus"));

  videosReady(true);
  press("b_crowd");
  EXPECT_EQ(w.sceneName(), "game");
  EXPECT_EQ(store("crowdBonus"), 20);
  EXPECT_EQ(store("weeklyStart"), 1);
}

// Off shows as a speaker without waves, at full strength: not as a paler button.
TEST_F(MenuPresses, SoundPressedTwiceRestoresVolumeAndIcon) {
  returningPlayer();
  const eng::SpriteRef waves = must("i_sound").get<menu::SoundIcon>()->on;
  const eng::SpriteRef silent = must("i_sound").get<menu::SoundIcon>()->off;
  // If both sprites were the same, the icon checks below would pass without proving anything.
  ASSERT_NE(waves, silent);
  EXPECT_EQ(must("i_sound").get<eng::SpriteRenderer>()->sprite, waves);
  press("b_sound");
  EXPECT_EQ(w.audio.volume, 0);
  EXPECT_EQ(must("i_sound").get<eng::SpriteRenderer>()->sprite, silent);
  EXPECT_EQ(tintOf("b_sound"), menu::kFull);
  openMenu();  // the next visit shows it off too
  EXPECT_EQ(must("i_sound").get<eng::SpriteRenderer>()->sprite, silent);
  press("b_sound");
  EXPECT_EQ(w.audio.volume, 1);
  EXPECT_EQ(must("i_sound").get<eng::SpriteRenderer>()->sprite, waves);
}

// The toggle is dimmed while off. Store and tint are checked together, and the reopened menu must
// light the button from the saved state.
TEST_F(MenuPresses, ColourSafeToggleIsStoredAndLit) {
  returningPlayer();
  EXPECT_EQ(tintOf("b_colorSafe"), menu::kSoundOff);
  press("b_colorSafe");
  EXPECT_EQ(store("colorSafe"), 1);
  EXPECT_EQ(tintOf("b_colorSafe"), menu::kFull);
  openMenu();
  EXPECT_EQ(tintOf("b_colorSafe"), menu::kFull);
  press("b_colorSafe");
  EXPECT_EQ(store("colorSafe"), 0);
}

// Back on another page goes to the play page, as its tab does.
TEST_F(MenuPresses, BackGoesToThePlayPageFromAnyOtherPage) {
  returningPlayer();
  openMenu();
  for (const char* tab : {"b_shopmode", "b_upgrademode", "b_skinmode", "b_achiv", "b_info"}) {
    press(tab);
    // Guards the check after Back, which would pass without any effect if the tab had not left the
    // play page.
    ASSERT_NE(cameraX(), menu::kPagePlay) << tab;
    w.input.pressKey(eng::Key::Back);
    w.frame(kFrame);
    // Released again so that the next pass makes a new key press instead of holding the old one.
    w.input.releaseKey(eng::Key::Back);
    EXPECT_EQ(cameraX(), menu::kPagePlay) << tab;
    EXPECT_EQ(tintOf("b_playmode"), menu::kFull) << tab;
  }
}

TEST_F(MenuPresses, TabsDimTheOthersAndMoveTheCamera) {
  returningPlayer();
  openMenu();
  // The play tab comes last because the menu opens on that page: tried first, it would pass
  // without moving the camera.
  const std::pair<const char*, float> tabs[] = {{"b_shopmode", menu::kPageShop},
                                                {"b_upgrademode", menu::kPageUpgrades},
                                                {"b_skinmode", menu::kPageSkins},
                                                {"b_playmode", menu::kPagePlay}};
  for (auto [tab, page] : tabs) {
    press(tab);
    EXPECT_EQ(cameraX(), page) << tab;
    for (const char* other : {"b_playmode", "b_shopmode", "b_upgrademode", "b_skinmode"})
      EXPECT_EQ(tintOf(other), std::string(other) == tab ? menu::kFull : menu::kTabDimmed)
          << tab << " " << other;
  }
}

TEST_F(MenuPresses, InfoPageOpensTheConfiguredAddresses) {
  returningPlayer();
  // Each press() runs 0.3 s, so one button acts before the next press could replace it. The
  // addresses may change freely as long as they start with https.
  for (const char* b : {"b_policy", "b_inst", "b_vk"}) press(b);
  ASSERT_EQ(device.openedUrls.size(), 3u);
  for (const std::string& url : device.openedUrls) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

// The window is opened by message, as no button is needed for it. Refusing stores -20 in ratetik
// and moves the window aside to x 700.
TEST_F(MenuPresses, RatePromptButtonsReachTheRateObject) {
  returningPlayer();
  must("8.RateGame").send(menu::kShowRateWindow);
  press("b_norate");
  EXPECT_EQ(store("ratetik"), -20);
  EXPECT_EQ(must("8.RateGame").localPosition(), eng::Vec3(700, 0, 0));
}

}  // namespace
}  // namespace menu_test
