// Menu steps that write several keys reach the disk in one commit: the first start, a skin
// purchase, an upgrade, an achievement, a calendar day and the daily gift.
#include "menu_fixture.h"
#include "store_step_recorder.h"

namespace {

class MenuStoreSteps : public menu_test::MenuFixture {
 protected:
  storetest::StepRecorder disk{w, "menu-steps"};
};

TEST_F(MenuStoreSteps, FirstStart) {
  openMenu();
  disk.expectOneCommit({"giftDay", "Nickname", "newDay", "weekDay", "firstStart", "gold", "skill1", "skill2",
                        "skill3", "skill4", "skin0", "instBtn"});
}

TEST_F(MenuStoreSteps, SkinPurchaseAndUpgrade) {
  returningPlayer();
  setStore("gold", 60000);
  openMenu();
  press("b_skinmode");
  for (int i = 0; i < 5; ++i) press("b_right");
  disk.forget();
  press("b_buy");
  disk.expectOneCommit({"skinBuyed", "gold", "skin5", "curSkin", "showSkin"});
  press("b_upgrademode");
  disk.forget();
  press("b_speed");
  disk.expectOneCommit({"gold", "skill1"});
}

TEST_F(MenuStoreSteps, AchievementCalendarDayAndDailyGift) {
  returningPlayer();
  setStore("maxPet", 300);
  setStore("weeklyStart", 1);
  setStore("weekDay", 2);
  device.day = 6;
  openMenu();
  disk.forget();
  press("b_day2");
  disk.expectOneCommit({"weekDay", "gold", "newDay"});
  disk.forget();
  press("b_ach1");
  disk.expectOneCommit({"achi1", "gold"});
  disk.forget();
  press("b_daily");
  disk.expectOneCommit({"giftDay", "gold"});
}

}  // namespace
