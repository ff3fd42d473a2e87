// MenuSkins: browser, buying, the random gift, badges and the skin-buy control.
#include "menu/menu_values.h"
#include "menu_fixture.h"
#include "platform/random.h"

namespace menu_test {
namespace {

constexpr int kSkins = 45;

using MenuSkins = MenuFixture;

// The index runs from 0 to 44 and the label shows it plus one. Stepping left from index 0
// therefore reads 45, and one step right from there reads 1 again.
TEST_F(MenuSkins, BrowserWrapsBothWaysAndCountsFromOne) {
  returningPlayer();
  press("b_skinmode");
  EXPECT_EQ(cameraX(), menu::kPageSkins);
  EXPECT_EQ(text("t_numSkin"), "1 / 45");
  EXPECT_EQ(must("buyPlane").localPosition().y, 999) << "skin 0 is owned, so nothing to buy";
  press("b_left");
  EXPECT_EQ(text("t_numSkin"), "45 / 45");
  press("b_right");
  EXPECT_EQ(text("t_numSkin"), "1 / 45");
  press("b_right");
  press("b_right");
  EXPECT_EQ(text("t_numSkin"), "3 / 45");
  // Index 2 isn't owned, so the buy panel sits at its origin instead of being parked at y 999,
  // with the price of its group on it.
  EXPECT_EQ(must("buyPlane").localPosition(), eng::Vec3(0));
  EXPECT_EQ(text("t_costPet"), "30000");
  EXPECT_EQ(must("skinPlace").children().size(), 1u) << "each step replaces the shown copy";
}

TEST_F(MenuSkins, PricesByIndex) {
  // The rows stand on both sides of each price step, 4 to 5 and 9 to 10, and end with 44, the last
  // index.
  for (auto [index, price] :
       {std::pair{0, 0}, {1, 30000}, {4, 30000}, {5, 50000}, {9, 50000}, {10, 100000}, {44, 100000}})
    EXPECT_EQ(menu::skinPrice(index), price) << index;
}

TEST_F(MenuSkins, BuyingTakesThePriceAndWearsTheSkin) {
  returningPlayer();
  // The balance equals the price of index 5, which shows that an exact amount is enough and leaves
  // 0.
  setStore("gold", 50000);
  openMenu();
  press("b_skinmode");
  for (int i = 0; i < 5; ++i) press("b_right");
  EXPECT_EQ(text("t_costPet"), "50000");
  press("b_buy");
  EXPECT_EQ(store("gold"), 0);
  EXPECT_EQ(store("skin5"), 1);
  EXPECT_EQ(store("curSkin"), 5);
  EXPECT_EQ(store("showSkin"), 5);
  EXPECT_EQ(store("skinBuyed"), 1);
  EXPECT_EQ(must("buyPlane").localPosition().y, 999);
  ASSERT_EQ(must("startSkin").children().size(), 1u);
  EXPECT_EQ(must("startSkin").children()[0]->name(), "skin5");
}

TEST_F(MenuSkins, TooFewCoinsBuysNothing) {
  returningPlayer();
  press("b_skinmode");
  press("b_right");
  press("b_buy");
  EXPECT_TRUE(menu().NoEnoughTip->activeSelf());
  EXPECT_EQ(store("skin1"), 0);
  // A refused purchase must leave the balance as it was: 3950 is far below the 30000 that index 1
  // costs.
  EXPECT_EQ(store("gold"), 3950);
}

TEST_F(MenuSkins, SelectWearsTheShownSkinAndLeavingThePageShowsTheWornOne) {
  returningPlayer();
  setStore("skin3", 1);
  press("b_skinmode");
  for (int i = 0; i < 3; ++i) press("b_right");
  press("b_select");
  EXPECT_EQ(store("curSkin"), 3);
  EXPECT_EQ(cameraX(), menu::kPagePlay);
  press("b_skinchose");
  // Browses on to index 4 without selecting it, so the shown and the worn skin differ when the
  // page is left.
  press("b_right");
  press("b_upgrademode");
  EXPECT_EQ(menu().showSkin, 3) << "leaving the skins page puts the browser back on the worn skin";
  EXPECT_EQ(store("showSkin"), 3);
}

// The first draw that hits `wanted` among draws from 1 .. kSkins - 1 with this seed.
int firstHit(uint64_t seed, int wanted) {
  // A separate generator with the same seed replays what the menu will draw, so the number of
  // draws is known before RandomSkin runs.
  eng::Random r(seed);
  for (int draw = 1; draw < 1000; ++draw)
    if (r.range(1, kSkins) == wanted) return draw;
  // No hit in 999 draws; the caller looks for 59 and 60, so such a seed is passed over.
  return 1000;
}

TEST_F(MenuSkins, RandomSkinGivesUpAfter59DrawsAndNeverDrawsSkinZero) {
  returningPlayer();
  constexpr int kMissing = 17;
  // With 17 as the one skin not owned, no other draw can end the search early.
  for (int i = 1; i < kSkins; ++i) setStore("skin" + std::to_string(i), i == kMissing ? 0 : 1);
  uint64_t hitsAt59 = 0, hitsAt60 = 0;
  // Finds one seed whose first hit is the last permitted draw and one that hits a draw too late.
  for (uint64_t seed = 1; seed < 20000 && !(hitsAt59 && hitsAt60); ++seed) {
    const int d = firstHit(seed, kMissing);
    if (d == 59 && !hitsAt59) hitsAt59 = seed;
    if (d == 60 && !hitsAt60) hitsAt60 = seed;
  }
  ASSERT_TRUE(hitsAt59 && hitsAt60);

  // Seeded directly before the call, since another draw in between would shift the count.
  w.random.setSeed(hitsAt60);
  menu().RandomSkin(20);
  EXPECT_EQ(store("skin" + std::to_string(kMissing)), 0) << "the 60th draw is never made";

  setStore("skin0", 0);  // only skin 0 would be left besides kMissing: it must never be drawn
  w.random.setSeed(hitsAt59);
  menu().RandomSkin(20);
  EXPECT_EQ(store("skin" + std::to_string(kMissing)), 1);
  EXPECT_EQ(store("showSkin"), kMissing);
  EXPECT_EQ(store("skin0"), 0);
  EXPECT_EQ(cameraX(), menu::kPagePlay);
}

TEST_F(MenuSkins, RandomGiftShowsTheSkinBadgeAndHidesTheVideoOnceAllAreOwned) {
  returningPlayer();
  // The loop stops before 44, so that is the one skin left to give.
  for (int i = 1; i < kSkins - 1; ++i) setStore("skin" + std::to_string(i), 1);
  press("b_buyskin");
  EXPECT_EQ(store("skin44"), 1);
  EXPECT_EQ(must("i_skinmode").localPosition(), eng::Vec3(0)) << "a skin other than the worn one waits";
  EXPECT_EQ(must("b_buyskin").position(), eng::Vec3(0, 9999, 0));
  press("b_skinmode");
  EXPECT_EQ(must("i_skinmode").localPosition().y, 999);
}

TEST_F(MenuSkins, UpgradeBadgeShowsFrom4000Coins) {
  returningPlayer();
  EXPECT_EQ(must("i_upgrade").localPosition().y, 999);
  // The returning player's 3950 coins are 50 short of the badge's threshold.
  setStore("gold", 4000);
  openMenu();
  EXPECT_EQ(must("i_upgrade").localPosition(), eng::Vec3(0));
}

TEST_F(MenuSkins, SkinBuyControlGoesAfterMoreThanHalfTheSkinsWereBought) {
  returningPlayer();
  // Half of 45 is 22.5, so 22 bought skins keep the control and 23 remove it.
  setStore("skinBuyed", 22);
  openMenu();
  EXPECT_NE(obj("battonBuyHere"), nullptr);
  setStore("skinBuyed", 23);
  openMenu();
  EXPECT_EQ(obj("battonBuyHere"), nullptr);
  EXPECT_EQ(obj("b_buy"), nullptr);
}

}  // namespace
}  // namespace menu_test
