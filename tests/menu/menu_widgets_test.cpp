// Small menu widgets, each on a tiny world of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/button_active_timer.h"
#include "menu/button_z.h"
#include "menu/check_internet.h"
#include "menu/exit_button_show.h"
#include "menu/first_scene.h"
#include "menu/messages.h"
#include "menu/rate_us.h"
#include "menu/upgrade_price.h"
#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void run(eng::World& w, float seconds, float step = kFrame) {
  // The small slack absorbs the rounding of summed steps: half a second in steps of 0.125 gives
  // four frames and not a fifth.
  for (float t = 0; t < seconds - 1e-4f; t += step) w.frame(step);
}

TEST(ButtonZ, PulsesBetweenRestAndPeakAlsoWhilePaused) {
  eng::World w;
  // A time scale of 0 is the pause, so the pulse has to move by unscaled time.
  w.time.timeScale = 0;
  const eng::Ref b = w.create("b");
  b->setLocalScale(eng::Vec3(2));
  b->add<menu::ButtonZ>();
  float lo = 99, hi = 0;
  // At 0.3 a second the way from 2 to 2.4 takes about 1.3 seconds, so ten seconds hold several
  // full pulses and both ends are reached.
  for (int i = 0; i < 60 * 10; ++i) {
    w.frame(kFrame);
    lo = std::min(lo, b->localScale().x);
    hi = std::max(hi, b->localScale().x);
    ASSERT_EQ(b->localScale().z, 1);
  }
  // The size may pass an end by one frame's step, 0.3 / 60 = 0.005, before it turns back.
  const float step = 0.3f * kFrame;  // default speed
  EXPECT_GE(lo, 2 - step - 1e-4f);
  EXPECT_LT(lo, 2 + 1e-3f);
  EXPECT_LE(hi, 2 * 1.2f + step + 1e-4f);
  EXPECT_GT(hi, 2 * 1.2f - 1e-3f);
}

TEST(ButtonActiveTimer, ControlBecomesPressableAfterSixTenthsOfASecond) {
  eng::World w;
  const eng::Ref b = w.create("b_play");
  b->setTag("Button");
  b->add<menu::ButtonActiveTimer>();
  // The tag is taken away as soon as the component is added, before a frame has run.
  EXPECT_EQ(b->tag(), "Untagged");
  // Steps of 0.125 are exact in binary: 0.5 seconds stay below the limit of 0.6 and the next step,
  // to 0.625, passes it.
  run(w, 0.5f, 0.125f);
  EXPECT_EQ(b->tag(), "Untagged");
  run(w, 0.125f, 0.125f);
  EXPECT_EQ(b->tag(), "Button");
  // Having given the tag back, the timer removes itself from the control.
  EXPECT_EQ(b->get<menu::ButtonActiveTimer>(), nullptr);
}

TEST(ExitButtonShow, StaysAwayForItsDelayThenComesBack) {
  eng::World w;
  const eng::Ref b = w.create("b_nocrowd");
  b->setPosition({1, 2, 3});
  b->add<menu::ExitButtonShow>()->timer = 1.5f;  // set before its first frame, as by a scene
  // The control is moved 999 to the right of its own place without waiting for a frame, and later
  // returns to the x of 1 it started from.
  EXPECT_NEAR(b->position().x, 1 + 999, 1e-3f);
  run(w, 1.4f);
  EXPECT_NEAR(b->position().x, 1 + 999, 1e-3f);
  run(w, 0.2f);
  EXPECT_NEAR(b->position().x, 1, 1e-3f);
}

TEST(FirstScene, OpeningScreenLastsLongerOnAFreshInstallation) {
  for (auto [firstStart, seconds] : {std::pair{0, 2.5f}, std::pair{1, 1.5f}}) {
    eng::World w;
    // An empty menu scene is enough, because the test reads just the name of the current scene.
    w.addScene("menu", {[](eng::World&) {}, {}});
    w.settings().setInt("firstStart", firstStart);
    w.create("FirstScene")->add<menu::FirstScene>();
    // Looks 0.05 seconds before and after the expected moment, which pins the delay to a tenth of
    // a second.
    run(w, seconds - 0.05f);
    EXPECT_EQ(w.sceneName(), "") << "firstStart " << firstStart;
    run(w, 0.1f);
    EXPECT_EQ(w.sceneName(), "menu") << "firstStart " << firstStart;
  }
}

TEST(RateUs, PromptShowsAndLeavesWithItsKeys) {
  eng::World w;
  const eng::Ref o = w.create("8.RateGame");
  o->add<menu::RateUs>();
  o->send(menu::kShowRateWindow);
  EXPECT_EQ(o->localPosition(), eng::Vec3(0));
  // The default of 5 tells a 0 that was written from a key that is absent.
  EXPECT_EQ(w.settings().getInt("ratetik", 5), 0);
  o->send(menu::kCancelAction);
  EXPECT_EQ(o->localPosition(), eng::Vec3(700, 0, 0));
  EXPECT_EQ(w.settings().getInt("ratetik"), -20);
  o->send(menu::kShowRateWindow);
  o->send(menu::kRateAction);
  EXPECT_EQ(o->localPosition(), eng::Vec3(700, 0, 0));
  EXPECT_EQ(w.settings().getInt("rateus"), 1);
}

TEST(UpgradePrice, DoublesPerLevelFrom1200) {
  // From level 1 the price is 1200 times 2 to the power of level - 1, so level 5 costs 1200 * 16 =
  // 19200. Level 0 costs the same as level 1.
  for (auto [level, price] :
       {std::pair{0, 1200LL}, {1, 1200LL}, {2, 2400LL}, {3, 4800LL}, {5, 19200LL}, {23, 1200LL << 22}}) {
    EXPECT_EQ(menu::upgradePrice(level), price) << "level " << level;
  }
  EXPECT_GT(menu::upgradePrice(1000), 0);  // no wrap into a negative price
}

TEST(UpgradePrice, LabelShowsThePriceOfItsSkillAndRefreshesOnStart) {
  eng::World w;
  w.settings().setInt("skill3", 2);
  const eng::Ref o = w.create("T_COST");
  o->add<eng::TextLabel>();
  o->add<menu::UpgradePrice>()->prefsName = "skill3";
  // prefsName is set after the creation call here, so the first text comes from "Start".
  o->send(menu::kStart);
  EXPECT_EQ(o->get<eng::TextLabel>()->text, "2400");
  // A changed level doesn't need a new label: sending "Start" again reads the store once more, and
  // 2400 becomes 4800.
  w.settings().setInt("skill3", 3);
  o->send(menu::kStart);
  EXPECT_EQ(o->get<eng::TextLabel>()->text, "4800");
}

// One answer of the network and whether the probe should take it as being online.
struct ProbeCase {
  int status;
  std::string body;
  bool online;
};

TEST(CheckInternet, OnlineOnlyForAGoodStatusWithTheMarkerInTheFirstBlock) {
  const std::string marker = "<html itemtype=\"http://schema.org/WebPage\">";
  // The first four rows mark the edges of the accepted statuses: 200 and 298 pass, 199 and 299
  // don't. The last two have a good status and fail by their body alone.
  const ProbeCase cases[] = {
      {200, marker, true},
      {298, marker, true},
      {299, marker, false},
      {199, marker, false},
      {404, marker, false},
      {200, "<html>nothing here</html>", false},
      {200, std::string(70, ' ') + marker, false},  // the marker runs past 80 characters
  };
  for (const ProbeCase& c : cases) {
    eng::World w;
    eng::FakeDevice device;
    device.httpStatus = c.status;
    device.httpBody = c.body;
    w.setDevice(&device);
    auto* probe = w.create("probe")->add<menu::CheckInternet>();
    // The request goes out in the first frame, and the fake device's answer is taken up in that
    // same frame.
    w.frame(kFrame);
    EXPECT_EQ(probe->InternetStatus, c.online) << c.status << " " << c.body;
    EXPECT_EQ(device.requestedUrls.size(), 1u);
  }
}

TEST(CheckInternet, ProbeNeverWaitsInAFrameAndRepeatsEvery80Seconds) {
  eng::World w;
  eng::FakeDevice device;
  device.httpAnswers = false;  // the network never answers
  w.setDevice(&device);
  auto* probe = w.create("probe")->add<menu::CheckInternet>();
  // 158 frames pass with the request still open, and the probe neither blocks nor asks again. The
  // next two seconds cross the 80 second mark, and the unanswered request doesn't hold back the
  // second one.
  run(w, 79, 0.5f);
  EXPECT_EQ(device.requestedUrls.size(), 1u);
  EXPECT_FALSE(probe->InternetStatus);
  run(w, 2, 0.5f);
  EXPECT_EQ(device.requestedUrls.size(), 2u);
}

}  // namespace
