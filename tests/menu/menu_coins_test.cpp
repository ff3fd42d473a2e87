// MenuCoins, coin offers and upgrades.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu_values.h"
#include "menu/upgrade_price.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using MenuUpgrades = MenuFixture;

// Holding exactly the price is enough: 1200 coins buy level 2 of skill3 and leave 0. The label
// then asks 2400 for the next level, and the shown chance goes from the 3% of level 1 to 6%.
TEST_F(MenuUpgrades, ExactPriceBuysTheLevelAndLeavesNoCoins) {
  returningPlayer();
  setStore("gold", 1200);
  openMenu();
  press("b_chance2pets");
  EXPECT_EQ(store("gold"), 0);
  EXPECT_EQ(text("t_coins"), "0");
  EXPECT_EQ(store("skill3"), 2);
  EXPECT_EQ(text("t_lvl3"), "6%");
  EXPECT_EQ(textOfChild("b_chance2pets", "T_COST"), "2400");
  EXPECT_FALSE(menu().NoEnoughTip->activeSelf());
}

// The free-coins video pays at once; the counter shows the gain as the burst's coins land on it.
TEST_F(MenuUpgrades, RewardCoinsFlyToTheCounterThatCountsUpAsTheyLand) {
  // The store and the counter are checked apart. press() runs 0.3 s, by which time the 12000 coins
  // are stored while the label still reads 3950, so code that needs the true balance must read the
  // store, not the label.
  returningPlayer();
  press("b_video");
  EXPECT_EQ(store("gold"), 3950 + 12000);
  EXPECT_EQ(text("t_coins"), "3950");
  std::vector<int> seen;
  // 150 frames are 2.5 s, the time allowed for the whole burst to land.
  for (int i = 0; i < 150; ++i) {
    w.frame(kFrame);
    const int shown = std::stoi(text("t_coins"));
    // Only changes are recorded, so the size of the list is the number of different values shown.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_EQ(seen.back(), 15950);
  EXPECT_GT(seen.size(), 4u) << "counted up in steps, not in one jump";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_FALSE(obj("coin")) << "every coin landed or went";
}

// One coin short of the 1200 that level 1 costs. The test uses tap() because press() hands the
// object straight to the controller and would not show what a touch on the screen reaches.
TEST_F(MenuUpgrades, TooFewCoinsShowsThePanelAndPressesWaitUntilItCloses) {
  returningPlayer();
  setStore("gold", 1199);
  openMenu();
  // tap() aims through the camera, so the upgrades page has to be in view first.
  menu().ShowPage(menu::kPageUpgrades);
  run(0.1f);
  tap("b_speed");
  EXPECT_TRUE(menu().NoEnoughTip->activeSelf());
  EXPECT_EQ(store("gold"), 1199);
  EXPECT_EQ(store("skill1"), 1);
  tap("b_pets");  // behind the panel: ignored while it shows
  EXPECT_EQ(store("skill2"), 1);
  // The panel's own video pays 6000 and closes the panel. With 7199 coins the tap on b_pets that
  // was ignored before now buys the level.
  tap("b_coinvideo");
  EXPECT_EQ(store("gold"), 1199 + 6000);
  EXPECT_FALSE(menu().NoEnoughTip->activeSelf());
  tap("b_pets");
  EXPECT_EQ(store("skill2"), 2);
}

// Without its T_COST child the button falls back to a price of 999999: 999998 coins are refused
// and 999999 are spent to the last one.
TEST_F(MenuUpgrades, ButtonWithoutAPriceLabelAsks999999) {
  returningPlayer();
  openMenu();
  w.destroy(must("b_bonusPets").findChild("T_COST"));
  run(0.1f);
  // The menu isn't reopened after this change, so the purchase must compare the price with the
  // stored coins at the time of the press.
  setStore("gold", 999998);
  press("b_bonusPets");
  EXPECT_EQ(store("skill4"), 1);
  EXPECT_TRUE(menu().NoEnoughTip->activeSelf());
  menu().CloseCoinEnough();
  setStore("gold", 999999);
  press("b_bonusPets");
  EXPECT_EQ(store("skill4"), 2);
  EXPECT_EQ(store("gold"), 0);
  EXPECT_EQ(text("t_lvl4"), "+10");
}

// The price is the level's at the moment of the tap, also on the first tap after the menu
// starts, and the label follows it.
TEST_F(MenuUpgrades, PriceIsTheLevelsAtTheTapFromTheFirstTapOn) {
  // Each pass sets both the level and the coins again, because the pass before left the level one
  // higher and 5 coins. For level 1 that means 1205 coins, a price of 1200 and 5 left over.
  for (const int level : {1, 2, 10, 21}) {
    SCOPED_TRACE(level);
    returningPlayer();
    const int64_t price = menu::upgradePrice(level);
    setStore("skill1", level);
    setStore("gold", int(price + 5));
    openMenu();
    EXPECT_EQ(textOfChild("b_speed", "T_COST"), std::to_string(price));
    press("b_speed");
    EXPECT_EQ(store("gold"), 5);
    EXPECT_EQ(store("skill1"), level + 1);
    EXPECT_EQ(textOfChild("b_speed", "T_COST"), std::to_string(menu::upgradePrice(level + 1)));
  }
}

// 5000 coins would cover the 1200 of level 1 but not the price of level 10, so a sale here would
// mean that a stale or default price was used.
TEST_F(MenuUpgrades, AHighLevelIsNotSoldAtTheFirstLevelsPrice) {
  returningPlayer();
  setStore("skill1", 10);
  setStore("gold", 5000);
  openMenu();
  press("b_speed");
  EXPECT_EQ(store("gold"), 5000);
  EXPECT_EQ(store("skill1"), 10);
  EXPECT_TRUE(menu().NoEnoughTip->activeSelf());
}

using MenuCoins = MenuFixture;

// With the SDK layer off each video counts as watched at once, so the coins arrive within press().
// b_buy1 pays 10000 both times, b_buy2 pays 20000 once and marks Shop1.
TEST_F(MenuCoins, OffersPayAfterTheVideoAndLimitedOnesOnlyOncePerNewDay) {
  returningPlayer();
  setStore("gold", 0);
  press("b_buy1");
  press("b_buy1");
  EXPECT_EQ(store("gold"), 20000) << "the unlimited offer pays every time";
  press("b_buy2");
  press("b_buy2");
  EXPECT_EQ(store("gold"), 40000);
  EXPECT_EQ(store("Shop1"), 1);
  EXPECT_EQ(tintOf("b_buy2"), menu::kOfferTaken);
  press("b_video");
  EXPECT_EQ(store("gold"), 52000);
  // The used button is moved far out of view, not destroyed, so it can still be found by name.
  EXPECT_EQ(must("b_video").position(), eng::Vec3(0, 9999, 9999));
}

// The offers reset while the stored newDay (4) differs from the device's day (5), and only
// claiming the calendar reward brings newDay up to date. So Shop2 is cleared by the first
// reopening, but stays 1 after b_day1 is claimed.
TEST_F(MenuCoins, UnclaimedWeeklyRewardKeepsResettingTheOffers) {
  returningPlayer();
  setStore("weeklyStart", 1);
  setStore("newDay", 4);
  openMenu();
  press("b_buy3");
  EXPECT_EQ(store("Shop2"), 1);
  openMenu();  // later the same day, the calendar reward still waits
  EXPECT_EQ(store("Shop2"), 0);
  EXPECT_EQ(tintOf("b_buy3"), menu::kOfferOpen);
  press("b_day1");
  press("b_buy3");
  const int gold = store("gold");
  openMenu();
  EXPECT_EQ(store("Shop2"), 1);
  EXPECT_EQ(tintOf("b_buy3"), menu::kOfferTaken);
  press("b_buy3");
  EXPECT_EQ(store("gold"), gold) << "a taken offer refuses presses until the next new day";
}

TEST_F(MenuCoins, NoVideoShowsTheTipAndPaysNothing) {
  returningPlayer();
  videosReady(false);
  press("b_buy1");
  EXPECT_EQ(store("gold"), 3950);
  EXPECT_EQ(text("TipText"), "暂无广告,请稍后!");
}

// Both ends are clamped: 100 added at 10 below the maximum stops at the maximum instead of
// overflowing, and 10 taken from 5 stops at 0.
TEST_F(MenuCoins, CoinCountStaysBetweenZeroAndTheLargest32BitValue) {
  returningPlayer();
  setStore("gold", std::numeric_limits<int32_t>::max() - 10);
  menu().SetGold(100);
  EXPECT_EQ(store("gold"), std::numeric_limits<int32_t>::max());
  press("b_buy1");
  EXPECT_EQ(store("gold"), std::numeric_limits<int32_t>::max()) << "a reward at the top adds nothing";
  setStore("gold", 5);
  menu().SetGold(-10);
  EXPECT_EQ(store("gold"), 0);
}

// A host's ad slot (the web page's): coins only for a video seen to the end, limits kept.
class FakeAdSlot : public eng::AdSlot {
 public:
  bool isReady = true;
  // Shared with the caller of show(), so that finish() can change the state of a showing the game
  // already holds.
  std::vector<std::shared_ptr<eng::AdShowing>> shown;
  bool ready() override { return isReady; }
  // A showing starts unfinished and stays so until the test calls finish(), which lets a test hold
  // a video open as long as it likes.
  std::shared_ptr<eng::AdShowing> show() override {
    return shown.emplace_back(std::make_shared<eng::AdShowing>());
  }
  // Ends the latest showing, so at least one show() must have come before. The result is written
  // before done, so whoever sees done also finds the right result.
  void finish(bool watched) {
    shown.back()->watched = watched;
    shown.back()->done = true;
  }
};

class MenuAdSlot : public MenuFixture {
 protected:
  FakeAdSlot slot;
  // The base constructor has already switched the SDK layer off, which would count each video as
  // watched without asking the slot. It has to be switched on again here.
  MenuAdSlot() {
    device.videos = &slot;
    videosReady(false);  // the SDK layer on, as on the web
  }
};

TEST_F(MenuAdSlot, NoProviderMeansNoVideoAndNoCoins) {
  device.videos = nullptr;
  returningPlayer();
  press("b_buy1");
  press("b_video");
  EXPECT_EQ(store("gold"), 3950);
  EXPECT_EQ(text("TipText"), "暂无广告,请稍后!");
}

TEST_F(MenuAdSlot, CoinsOnlyForAVideoWatchedToTheEnd) {
  returningPlayer();
  // A slot that isn't ready must not be asked to show anything, hence the check that the list
  // stays empty.
  slot.isReady = false;
  press("b_buy1");
  EXPECT_TRUE(slot.shown.empty());
  EXPECT_EQ(text("TipText"), "暂无广告,请稍后!");
  slot.isReady = true;
  press("b_buy1");
  ASSERT_EQ(slot.shown.size(), 1u);
  run(1);
  EXPECT_EQ(store("gold"), 3950) << "nothing while the video plays";
  slot.finish(false);
  run(0.1f);
  EXPECT_EQ(store("gold"), 3950) << "a video closed early pays nothing";
  press("b_buy1");
  slot.finish(true);
  run(0.1f);
  EXPECT_EQ(store("gold"), 13950);
  // The finished showing still says done and watched, so a further second of frames proves that it
  // isn't paid again on a later frame.
  run(1);
  EXPECT_EQ(store("gold"), 13950) << "paid once";
}

TEST_F(MenuAdSlot, ALimitedOfferPaysOnceADay) {
  returningPlayer();
  press("b_buy2");
  slot.finish(true);
  run(0.1f);
  press("b_buy2");
  EXPECT_EQ(slot.shown.size(), 1u) << "a taken offer asks for no second video";
  EXPECT_EQ(store("gold"), 3950 + 20000);
  EXPECT_EQ(store("Shop1"), 1);
}

}  // namespace
}  // namespace menu_test
