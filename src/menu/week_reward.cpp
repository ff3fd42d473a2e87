/*
 * Colours one calendar button when it is created, from its name and the stored week day, and lets
 * only today's button keep its tag and pulse.
 */
#include "menu/week_reward.h"

#include "match/named_objects.h"
#include "match_flow/button_pulse.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/named_objects.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

void WeekReward::onCreate() {
  eng::GameObject& button = gameObject();
  const int weekDay = world().settings().getInt(progress::kWeekDay);
  if (button.name() == weekDayButton(weekDay)) {
    tint(&button, kToday);
    button.add<match_flow::ButtonZfix>();
    return;
  }
  tint(&button, kOtherDay);
  // The day number is the sixth character of the name.
  const std::string& name = button.name();
  // With 4 stored, "b_day3" gives 3 < 4 and takes the claimed tint over the one just set; "b_day6"
  // keeps kOtherDay.
  if (name.size() > 5 && name[5] - '0' < weekDay) tint(&button, kClaimedDay);
  button.setTag(match::kUntaggedTag);
}

}  // namespace menu
