// The ad facade on "ADS": one facade across loads, the pending reward, the grants and the
// first-frame redirect.
#include "sdk/ads_go.h"

#include "platform/message.h"
#include "platform/settings_store.h"
#include "sdk/messages.h"
#include "sdk_fixture.h"

namespace {

using Umbrix::ads_go;

// Drives the ad facade on the object "ADS" through frames, messages and direct calls. ShowRewarded
// stores the requested kind in paramReward, and the rewarded event later grants by that kind and
// sets it back to 0. The grants show in counting behaviours, object positions and stored settings,
// and scene loads are collected from the world's trace. Tests that raise a reward first run one
// frame after adding the facade.
struct GoldCounter : eng::Behaviour {
  int gold = 0;
  int effects = 0;
  void SetGold(int coins) { gold += coins; }
  void GoldEffect() { ++effects; }
};
// Ties the message to the method, so that a send to the object holding this behaviour ends up in
// the counter.
ENG_MESSAGE(GoldCounter, SetGold, Umbrix::kSetGold);
ENG_MESSAGE(GoldCounter, GoldEffect, Umbrix::kGoldEffect);

struct CrowdRewardCounter : eng::Behaviour {
  int rewards = 0;
  void GetRewardCrowd() { ++rewards; }
};
ENG_MESSAGE(CrowdRewardCounter, GetRewardCrowd, Umbrix::kGetRewardCrowd);

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    // Keeps the names of loaded scenes in order and ignores other kinds of trace events.
    world.trace = [this](const std::string& kind, const std::string& what, const std::string&) {
      if (kind == "scene") loads.push_back(what);
    };
  }
  ads_go* addFacade(const std::string& redirect = "") {
    auto* f = world.create("ADS")->add<ads_go>();
    // Set before the first frame runs, because that is when the facade acts on the redirect.
    f->redirectToScene = redirect;
    return f;
  }
  // Plays the part of the ad library reporting a watched video. Without an "ADS" object it does
  // nothing.
  void rewardEvent() {
    if (eng::GameObject* o = world.find("ADS").get())
      o->get<ads_go>()->HandleRewardBasedVideoRewarded({}, {});
  }

  eng::World world;
  std::vector<std::string> loads;
};

TEST_F(AdsTest, ANewcomerInALoadedSceneGivesWayToTheFirstFacade) {
  // The scene brings its own "ADS", so loading it puts a second facade beside the one that
  // survived the load.
  world.addScene("menu", {[](eng::World& w) { w.create("ADS")->add<ads_go>(); }, {}});
  ads_go* first = addFacade();
  world.frame(sdktest::kFrame);
  // Leaves kind 3 pending. Finding it after the load shows that the surviving facade kept its
  // state, not just its address.
  world.find("ADS")->send(Umbrix::kShowRewarded, 3);
  world.loadScene("menu");
  world.frame(sdktest::kFrame);
  world.frame(sdktest::kFrame);
  eng::GameObject* ads = world.find("ADS").get();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->get<ads_go>(), first);
  EXPECT_EQ(first->paramReward, 3);
  EXPECT_EQ(world.find("qwe"), eng::Ref{});
}

TEST_F(AdsTest, TheLastRequestedKindIsGrantedOnce) {
  eng::Ref play = world.create("b_play");
  eng::Ref panel = world.create("rewardCrowdUp");
  addFacade();
  world.frame(sdktest::kFrame);
  world.find("ADS")->send(Umbrix::kShowRewarded, 3);
  // Overwrites the pending kind 3, so the single event below grants kind 4 alone.
  world.find("ADS")->send(Umbrix::kShowRewarded, 4);
  rewardEvent();
  world.frame(sdktest::kFrame);
  EXPECT_EQ(world.settings().getInt("crowdBonus"), 20);
  EXPECT_EQ(world.settings().getInt("weeklyStart"), 1);
  EXPECT_EQ(panel->position(), eng::Vec3(0, 999, 0));
  EXPECT_FALSE(play);

  // Back to 0, so that a second grant from the repeated event could not hide behind the 20 already
  // stored.
  world.settings().setInt("crowdBonus", 0);
  rewardEvent();
  EXPECT_EQ(world.settings().getInt("crowdBonus"), 0);
}

TEST_F(AdsTest, GrantsActOnTheNamedObjects) {
  eng::Ref main = world.create("_MainSystem");
  auto* crowd = main->add<CrowdRewardCounter>();
  eng::Ref gui = world.create("GUI");
  auto* counter = gui->add<GoldCounter>();
  eng::Ref video = world.create("b_video");
  ads_go* f = addFacade();
  world.frame(sdktest::kFrame);
  for (int kind : {1, 2}) {
    f->ShowRewarded(kind);
    rewardEvent();
    // Kind 1 puts the object at height 1 and kind 2 at height 5.
    EXPECT_EQ(main->position(), eng::Vec3(0, float(kind == 1 ? 1 : 5), 0));
  }
  f->ShowRewarded(3);
  rewardEvent();
  EXPECT_EQ(std::make_pair(counter->gold, counter->effects), std::make_pair(5000, 1));
  EXPECT_EQ(video->position(), eng::Vec3(0, 9999, 9999));
  f->ShowRewarded(5);
  rewardEvent();
  EXPECT_EQ(crowd->rewards, 1) << "the match controller's crowd reward";
  // The height of 5 is left over from kind 2 in the loop above.
  EXPECT_EQ(main->position(), eng::Vec3(0, 5, 0)) << "kind 5 sends no height signal";
  // Values outside 1 to 5 grant nothing, yet the pending kind still ends at 0.
  for (int kind : {0, 6, -1}) {
    f->ShowRewarded(kind);
    rewardEvent();
    EXPECT_EQ(f->paramReward, 0);
  }
  EXPECT_EQ(counter->gold, 5000);
}

TEST_F(AdsTest, TheCrowdOfferPanelMovesAlongItsOwnUpAxis) {
  eng::Ref panel = world.create("rewardCrowdUp");
  panel->setPosition({1, 2, 3});
  panel->setEulerAngles({0, 0, 90});  // its up axis points along -x
  ads_go* f = addFacade();
  world.frame(sdktest::kFrame);
  f->ShowRewarded(4);
  rewardEvent();
  const eng::Vec3 at = panel->position();
  // Up turned by 90 degrees about z is (-1, 0, 0), so 999 units along it lead from x = 1 to -998
  // while y and z stay. A move along the world's up axis would change y instead.
  EXPECT_NEAR(at.x, 1 - 999, 1e-3f);
  EXPECT_NEAR(at.y, 2, 1e-3f);
  EXPECT_NEAR(at.z, 3, 1e-3f);
}

TEST_F(AdsTest, RedirectLoadsOnceOnTheFirstFrameOnly) {
  world.addScene("menu", {[](eng::World&) {}, {}});
  addFacade("menu");
  // The frames after the load matter: the facade lives on in the new scene and must not redirect
  // again.
  for (int i = 0; i < 4; ++i) world.frame(sdktest::kFrame);
  EXPECT_EQ(loads, std::vector<std::string>{"menu"});
}

TEST_F(AdsTest, NoRedirectLoadsNothing) {
  addFacade();
  for (int i = 0; i < 3; ++i) world.frame(sdktest::kFrame);
  EXPECT_TRUE(loads.empty());
  // This is the facade's own counter, not the fixture's list of scenes.
  EXPECT_EQ(world.find("ADS")->get<ads_go>()->loads, 1);
}

}  // namespace
