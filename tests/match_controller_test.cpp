// The match controller: clock, half time and its bonus-crowd offer, extra time, the end panel
// and its coins, the doubled reward, boost spawning and the in-match buttons.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content/match_interface_parts.h"
#include "match/controll.h"
#include "match/match_assets.h"
#include "match/messages.h"
#include "match/on_boost.h"
#include "match_flow/button_click_effect.h"
#include "match_flow/buttons_after_level.h"
#include "match_flow/main_system.h"
#include "match_flow/tip_notice.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/message.h"
#include "platform/physics.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "sdk/messages.h"
#include "sdk/sdk_state.h"
#include "sdk/umbrix_sdk.h"
#include "store_step_recorder.h"

namespace {

// Runs the match controller in small hand-built worlds, frame by frame, and checks what it leaves
// in its fields, in the scene and in the stored settings. Most tests share the MatchTest fixture:
// they set the clock to just above a turning point, run a frame or two to cross it, then answer
// the open panel with PressButton or a tap. An offer or end panel freezes the time scale, so what
// runs during it is measured in unscaled time. The controller has to have had its first frame
// before a test changes the clock or finishes the match. Removed objects and scene changes are
// checked a frame after the call that caused them.
constexpr float kFrame = 1.0f / 60;

// Records the messages the ad facade would get.
struct AdsRecorder : eng::Behaviour {
  // Calls in the order they came, each as the method name and, where there is one, its argument
  // after a space.
  std::vector<std::string> got;
  void ShowBanner() { got.push_back("ShowBanner"); }
  void ShowInterstitial(std::string placement) { got.push_back("ShowInterstitial " + placement); }
  void ShowRewarded(int kind) { got.push_back("ShowRewarded " + std::to_string(kind)); }
};
// Ties each message name to a recorder method, so a message sent to the "ADS" object that carries
// the recorder ends up in got.
ENG_MESSAGE(AdsRecorder, ShowBanner, Umbrix::kShowBanner);
ENG_MESSAGE(AdsRecorder, ShowInterstitial, Umbrix::kShowInterstitial);
ENG_MESSAGE(AdsRecorder, ShowRewarded, Umbrix::kShowRewarded);

// A match scene cut down to what the controller reads: camera with the interface root, the
// player's leader (its own logic switched off), the labels, 34 spawn points, the real panels.
class MatchTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared: the world has to come before the
  // objects made in it, and the camera before the interface root that hangs on it.
  eng::World world;
  eng::Ref camera = world.create("Main Camera");
  eng::Ref gui = world.create("GUI", camera);
  eng::Ref hero = world.create("Hero");
  eng::Ref system = world.create("_MainSystem");
  // Both pointers are set in SetUp and point at components held by objects of the world; the
  // fixture does not own them.
  match::Controll* leader = nullptr;
  match_flow::MainSystem* m = nullptr;

  void SetUp() override {
    sdkOn(false);
    // A menu of a single object is enough, as the tests only ask for the scene's name after
    // leaving the match.
    world.addScene("menu", {[](eng::World& w) { w.create("menuRoot"); }, {}});
    camera->add<eng::Camera>();
    gui->setLocalPosition({0, 0, content::match_ui::kDepth});
    leader = hero->add<match::Controll>();
    leader->setEnabled(false);
    world.create("t_timer", gui)->add<eng::TextLabel>();
    world.create("tutorial", gui);
    world.create("extraTime", gui);
    eng::Ref tip = world.create("Tip", gui);
    tip->add<match_flow::TipNotice>();
    // The points lie at x = 0, 10, ... 330, so a pickup's x tells which point it came from.
    for (int i = 0; i < 34; ++i) {
      eng::Ref p = world.create("ItemRespawn");
      p->setTag("ItemRespawn");
      p->setPosition({float(i) * 10, 0, 0});
    }
    const auto panels = content::match_ui::buildPanels(world);
    // The controller gets its panels, clock and boost timer before any frame runs, so its start
    // already sees them. The labels are not handed over: it has to find them in the scene itself.
    m = system->add<match_flow::MainSystem>();
    m->Tip = tip;
    m->halfTimeGo = panels.halfTimeGo;
    m->tapToContinue = panels.tapToContinue;
    m->rewardCrowdGame = panels.rewardCrowdGame;
    m->ExtraTime = panels.ExtraTime;
    m->EndLevel = panels.EndLevel;
    system->add<match::MatchAssets>()->BootsPrefabs = {world.createTemplate("speedUp")};
    m->boostTimer = 100;  // no pickups unless a test asks for them
    m->gameTimer = 120;
    // The click sound of a pressed button is played from this object.
    system->add<eng::AudioSource>();
  }
  // Off, every video counts as watched at once; on, this world has no platform instance and so
  // no video.
  void sdkOn(bool on) { sdk::SdkState::of(world).setup.config.SDK_ON = on; }

  void frames(int n) {
    // 60 frames make one second of unscaled time; while the time scale is 0 the match clock does
    // not move with them.
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  // Takes one frame, the one in which the controller sees the press. The release comes after it
  // and is first seen in the next frame.
  void tap() {
    world.input.pressPointer({1, 1});  // a corner: hits no button
    world.frame(kFrame);
    world.input.releasePointer();
  }
  std::string text(const std::string& object) {
    eng::GameObject* o = world.find(object).get();
    return o ? o->get<eng::TextLabel>()->text : "<none>";
  }
  // Goes through the untagged objects and compares whole names; an object given another tag, such
  // as a spawn point, is not counted.
  size_t count(const std::string& name) {
    size_t n = 0;
    for (const eng::Ref& r : world.findAllWithTag("Untagged")) n += r->name() == name;
    return n;
  }
  int stored(const char* key) { return world.settings().getInt(key); }
  // Plays the first half through the break and declines the bonus crowd.
  void toSecondHalf() {
    // The first frame lets the controller start on the full clock. 60.01 is then only 0.01 s above
    // half time, less than the 0.0167 s of one frame. The tap opens the bonus offer, the button
    // declines it, and the last frame clears the panels away.
    frames(1);
    m->gameTimer = 60.01f;
    frames(2);
    tap();
    frames(1);
    m->PressButton("b_nocrowd");
    frames(1);
  }
  // From the second half to the open extra-time offer.
  void toExtraTimeOffer() {
    // 0.001 s is less than one frame, so the second half runs out at once. The offer is then open,
    // the game frozen and stepGame still 1.
    toSecondHalf();
    m->gameTimer = 0.001f;
    frames(2);
  }
};

TEST(ClockLabel, MinutesUnpaddedSecondsPadded) {
  // Fractions are cut off, not rounded: 65.5 shows as 1:05 and 59.999 as 0:59. A clock slightly
  // below zero shows 0:00, without a minus sign.
  const std::pair<float, const char*> cases[] = {
      {65.5f, "1:05"}, {600, "10:00"},    {9.99f, "0:09"}, {-0.2f, "0:00"},
      {0, "0:00"},     {59.999f, "0:59"}, {120, "2:00"},
  };
  eng::World world;
  eng::Ref label = world.create("t_timer");
  label->add<eng::TextLabel>();
  match_flow::MainSystem* m = world.create("_MainSystem")->add<match_flow::MainSystem>();
  // No frame runs in this test, so the label is assigned by hand and TimeConvert is called
  // directly.
  m->t_timer = label;
  for (auto [seconds, expected] : cases) {
    m->gameTimer = seconds;
    m->TimeConvert();
    EXPECT_EQ(label->get<eng::TextLabel>()->text, expected) << seconds;
  }
}

TEST_F(MatchTest, StartCountsMatchesAndHidesTheExtraTimeBackdrop) {
  // The facade has to exist before the first frame, because the banner is asked for when the
  // controller starts.
  eng::Ref ads = world.create("ADS");
  auto* recorder = ads->add<AdsRecorder>();
  frames(1);
  EXPECT_EQ(stored("numLvlPlayer"), 1);
  EXPECT_EQ(stored("firstGame"), 1);
  EXPECT_FLOAT_EQ(m->halfTime, 60);
  EXPECT_EQ(m->timer, 1);
  // The backdrop "extraTime" is moved far out of view, not removed; it is another object than the
  // panel "ExtraTime" and comes back to height 0 with the offer.
  EXPECT_EQ(world.find("extraTime")->localPosition().y, 9999);
  EXPECT_EQ(recorder->got, std::vector<std::string>{"ShowBanner"});
}

TEST(MatchStart, FirstGameStopsAtFourWhileMatchesKeepCounting) {
  // The store is declared outside the loop and outlives the six worlds, each of which stands for
  // one match, so the counts carry over from match to match.
  eng::SettingsStore store;
  for (int match = 1; match <= 6; ++match) {
    eng::World world;
    world.setSettings(&store);
    world.create("_MainSystem")->add<match_flow::MainSystem>();
    world.frame(kFrame);
  }
  EXPECT_EQ(store.getInt("numLvlPlayer"), 6);
  EXPECT_EQ(store.getInt("firstGame"), 4);
}

TEST_F(MatchTest, FirstTapStartsTheLeaderAndRemovesTheTutorial) {
  frames(1);
  EXPECT_FALSE(leader->StartedGame);
  tap();
  EXPECT_TRUE(leader->StartedGame);
  EXPECT_EQ(m->tutorBool, 1);
  EXPECT_FLOAT_EQ(leader->tapSafety, 2) << "the crowd is safe for two seconds";
  EXPECT_FLOAT_EQ(leader->iShield, 2);
  // The tutorial outlasts the tap for a while: it is still there 80 frames (1.33 s) later and gone
  // after 100 (1.67 s).
  frames(80);
  EXPECT_TRUE(world.find("tutorial"));
  frames(20);
  EXPECT_FALSE(world.find("tutorial"));
}

TEST_F(MatchTest, HalfTimeCountsDownFourToZeroThenFreezes) {
  tap();
  // Starts 5.2 s before half time, so the countdown opens during the loop and is seen from its
  // first number on.
  m->gameTimer = 65.2f;
  std::vector<std::string> shown;
  // The freeze at half time sets the time scale to 0 and so ends the loop.
  while (world.time.timeScale > 0 && shown.size() < 1000) {
    frames(1);
    const std::string t = text("t_timerHalf");
    // A text is kept only when it differs from the last one kept, which brings some 312 frames
    // down to the five labels.
    if (t != "<none>" && (shown.empty() || shown.back() != t)) shown.push_back(t);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4 秒", "3 秒", "2 秒", "1 秒", "0 秒"}));
  // The freeze comes in the first frame below 60, and a frame takes only 0.0167 s, so the clock
  // stops just under half time.
  EXPECT_LT(m->gameTimer, 60);
  EXPECT_GT(m->gameTimer, 59.9f);
  EXPECT_EQ(m->ht, 2);
  frames(1);
  EXPECT_EQ(count("halfTimerGobj"), 0u);
  EXPECT_EQ(count("tapToContinue"), 1u);
  const float frozen = m->gameTimer;
  frames(30);
  EXPECT_EQ(m->gameTimer, frozen);
}

TEST_F(MatchTest, BreakTapOpensTheBonusOfferOnce) {
  frames(1);
  m->gameTimer = 60.01f;
  frames(2);
  // A button counts only while its panel is open; pressed early, it must not move the match on to
  // the second half.
  m->PressButton("b_nocrowd");  // not open yet: nothing
  EXPECT_EQ(m->stepGame, 0);
  tap();
  EXPECT_EQ(m->ht2, 1);
  // Further taps while the offer is open must not stack a second panel on the first.
  tap();
  tap();
  EXPECT_EQ(count("rewardCrowdGame"), 1u);
  EXPECT_EQ(world.time.timeScale, 0);
  EXPECT_TRUE(world.find("rewardCrowdGame")->findChild("body")->findChild("b_crowd"));
}

TEST_F(MatchTest, BonusCrowdAddsExactlyTwentyAndResumes) {
  frames(1);
  m->gameTimer = 60.01f;
  frames(2);
  tap();
  // 7 + 20 = 27. countPetTemp starts at 5, not 0, so that its reset can be seen.
  leader->countPet = 7;
  leader->countPetTemp = 5;
  m->PressButton("b_crowd");
  EXPECT_EQ(leader->countPet, 27);
  EXPECT_EQ(leader->countPetTemp, 0);
  EXPECT_TRUE(leader->CreateMinionUpd);
  EXPECT_EQ(m->stepGame, 1);
  EXPECT_EQ(m->timer, match_flow::MainSystem::kOfferArmed);
  EXPECT_EQ(world.time.timeScale, 1);
  frames(1);
  EXPECT_EQ(count("rewardCrowdGame") + count("tapToContinue"), 0u);
}

TEST_F(MatchTest, DecliningTheBonusTellsTheAdFacade) {
  auto* recorder = world.create("ADS")->add<AdsRecorder>();
  toSecondHalf();
  // Only the last message is compared, since the banner was already asked for at the start.
  EXPECT_EQ(recorder->got.back(), "ShowInterstitial half_time");
  EXPECT_EQ(m->stepGame, 1);
  EXPECT_EQ(m->ht2, 2);
  EXPECT_EQ(world.time.timeScale, 1);
}

TEST_F(MatchTest, ExtraTimeGivesHalfTimeOnceAndEndsFrozen) {
  toExtraTimeOffer();
  EXPECT_EQ(world.time.timeScale, 0);
  ASSERT_TRUE(world.find("ExtraTime"));
  EXPECT_EQ(world.find("ExtraTime")->parent(), gui);
  EXPECT_EQ(world.find("extraTime")->localPosition().y, 0);
  m->PressButton("b_getit");
  // The answer travels through the height of the controller's own object: the button sets it to 1,
  // the next frame reads it, gives the extra time and sets it to -1.
  EXPECT_EQ(system->position().y, 1);
  frames(1);  // a paused frame: the clock is set after its (zero) decrement
  EXPECT_EQ(m->stepGame, 2);
  EXPECT_FLOAT_EQ(m->gameTimer, 60);
  EXPECT_EQ(system->position().y, -1);
  EXPECT_EQ(world.time.timeScale, 1);
  frames(1);
  EXPECT_FALSE(world.find("ExtraTime"));
  // The clock runs out a second time. Now stepGame goes from 2 to 3, and the end panel comes
  // instead of another offer.
  m->gameTimer = 0.001f;
  frames(2);
  EXPECT_EQ(m->stepGame, 3);
  EXPECT_EQ(world.time.timeScale, 0);
  EXPECT_EQ(count("ExtraTime"), 0u);
  EXPECT_EQ(count("EndLevel"), 1u);
}

TEST_F(MatchTest, ExtraTimeOfferClosesAfterItsRealTimeCountdown) {
  toSecondHalf();
  m->gameTimer = 0.001f;
  // Unscaled time is used because the open offer freezes the game clock. The 10 s limit ends the
  // loop even if the offer never closes.
  const double opened = world.time.unscaledTime;
  while (m->stepGame != 3 && world.time.unscaledTime - opened < 10) frames(1);
  EXPECT_NEAR(world.time.unscaledTime - opened, 5.113f, 2 * kFrame);
  EXPECT_EQ(world.time.timeScale, 0);
  EXPECT_TRUE(world.find("EndLevel"));
}

TEST_F(MatchTest, ExtraTimeCircleEmptiesAndStopsFullOnGetIt) {
  toExtraTimeOffer();
  frames(60);
  auto* circle = world.find("circleGI")->get<eng::SpriteRenderer>();
  // The circle shows the time left as a share of 5 s: after 60 frames and about two more around
  // the opening, (5.113 - 1 - 0.033) / 5 = 0.816.
  EXPECT_NEAR(circle->fillAmount, (5.113f - 1 - 2 * kFrame) / 5, 0.01f);
  sdkOn(true);  // no platform instance here: no video is ready
  m->PressButton("b_getit");
  EXPECT_EQ(circle->fillAmount, 1);
  EXPECT_EQ(m->timer, match_flow::MainSystem::kOfferStopped);
  EXPECT_GT(world.find("Tip")->get<match_flow::TipNotice>()->timer, 0);
  // 600 frames are 10 s, about twice the countdown, so an offer whose countdown still ran would
  // have closed by now.
  frames(600);
  EXPECT_EQ(m->stepGame, 1);  // waits for "b_nothx" or a video
  m->PressButton("b_nothx");
  EXPECT_EQ(m->stepGame, 3);
}

struct CoinCase {
  int scoreAll;
  int coins;
};

// Each case is a test of its own with a fresh world, so no coins carry over from one case to the
// next.
class EndCoinsTest : public MatchTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(EndCoinsTest, PaysAQuarterOfTheScoreTruncated) {
  world.settings().setInt("gold", 100);
  frames(1);
  leader->scoreAll = GetParam().scoreAll;
  // Sent as a message, the way the match itself reports its end, not called directly.
  system->send(match::kGameFinished);
  EXPECT_EQ(m->receiveGold, GetParam().coins);
  EXPECT_EQ(stored("gold"), 100 + GetParam().coins);
  EXPECT_EQ(text("t_yourCoins"), std::to_string(GetParam().coins));
  // The clock label is moved out of view, not removed.
  EXPECT_EQ(world.find("t_timer")->localPosition().y, 999);
  EXPECT_EQ(m->stepGame, 3);
  EXPECT_EQ(world.find("EndLevel")->parent(), gui);
}

// The quarter is cut off towards zero: 50 / 4 = 12.5 pays 12, -10 / 4 = -2.5 takes away 2, and -3
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Scores, EndCoinsTest,
                         ::testing::Values(CoinCase{0, 0}, CoinCase{3, 0}, CoinCase{50, 12},
                                           CoinCase{1000, 250}, CoinCase{-10, -2}, CoinCase{-3, 0}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so a
                           // negative score is spelled out: -10 becomes "minus10".
                           const int s = info.param.scoreAll;
                           return (s < 0 ? "minus" : "score") + std::to_string(s < 0 ? -s : s);
                         });

TEST_F(MatchTest, PayoutsStopAtTheLargestCoinCount) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  // Only 8 coins fit below the limit and 62 are paid, so a plain addition would overflow. The
  // button's further 124 must leave the count at the limit too.
  world.settings().setInt("gold", kMax - 8);
  frames(1);
  leader->scoreAll = 248;  // 62 coins
  m->GameFinished();
  EXPECT_EQ(stored("gold"), kMax) << "no wrap to a negative count";
  m->PressButton("b_receivex2");  // the tripled reward adds twice more
  EXPECT_EQ(stored("gold"), kMax);
}

// Back closes the pop-up in view the way its own "no" does.
TEST_F(MatchTest, BackClosesEachPopupAsItsNoButtonDoes) {
  const auto back = [&] {
    world.input.pressKey(eng::Key::Back);
    frames(1);
    world.input.releaseKey(eng::Key::Back);
  };
  frames(1);
  m->gameTimer = 60.01f;
  frames(2);
  tap();
  ASSERT_EQ(m->ht2, 1) << "the bonus-crowd offer is open";
  back();
  EXPECT_EQ(m->ht2, 2) << "declined, as by 不用了";
  EXPECT_EQ(m->stepGame, 1);
  EXPECT_EQ(world.time.timeScale, 1);
  m->gameTimer = 0.001f;
  frames(2);
  ASSERT_TRUE(world.find("ExtraTime")) << "the extra-time offer is open";
  back();
  EXPECT_EQ(m->stepGame, 3) << "the match ends, as by its 不用了";
  ASSERT_TRUE(world.find("EndLevel"));
  back();
  // The button only asks for the menu; one more frame makes sure the scene has changed.
  frames(1);
  EXPECT_EQ(world.sceneName(), "menu") << "the end panel leaves as by 返回主菜单";
}

TEST_F(MatchTest, MaxPetRisesOnlyWhenBeaten) {
  frames(1);
  for (auto [crowd, expected] : {std::pair{30, 50}, std::pair{50, 50}, std::pair{70, 70}}) {
    world.settings().setInt("maxPet", 50);
    // A finished match ignores another GameFinished, so the step is set back for each round. A
    // crowd of 30 or 50 leaves the record of 50 alone; 70 replaces it.
    m->stepGame = 0;
    leader->countPet = crowd;
    m->GameFinished();
    EXPECT_EQ(stored("maxPet"), expected) << crowd;
  }
}

TEST_F(MatchTest, SecondGameFinishedPaysNothingMore) {
  frames(1);
  leader->scoreAll = 400;
  system->send(match::kGameFinished);
  system->send(match::kGameFinished);
  frames(1);
  // 400 / 4 = 100 coins, paid once; a second payout would make it 200.
  EXPECT_EQ(stored("gold"), 100);
  EXPECT_EQ(count("EndLevel"), 1u);
}

TEST_F(MatchTest, ThePayoutAndTheRecordReachTheDiskInOneCommit) {
  storetest::StepRecorder disk(world, "payout");
  frames(1);
  leader->scoreAll = 400;
  leader->countPet = 30;
  // The controller's start writes its match counts to the settings. They are dropped here, so that
  // only the writes of the payout are judged.
  disk.forget();
  system->send(match::kGameFinished);
  disk.expectOneCommit({"gold", "maxPet"});
}

TEST_F(MatchTest, DoubledRewardShowsThreeTimesAndAddsTwice) {
  frames(1);
  leader->scoreAll = 200;
  m->GameFinished();
  // 200 / 4 = 50 coins were paid at the end of the match. The button adds 2 x 50, so both the
  // label and the store reach 150.
  m->PressButton("b_receivex2");
  EXPECT_EQ(text("t_yourCoins"), "150");
  EXPECT_EQ(stored("gold"), 150);
  frames(1);
  EXPECT_EQ(world.sceneName(), "menu");
}

TEST_F(MatchTest, DoubledRewardSignalAtHeightFive) {
  frames(1);
  leader->scoreAll = 40;
  m->GameFinished();
  world.time.timeScale = 0;
  // Height 5 of the controller's object is the signal that the reward video was watched. It must
  // be read while the game is paused: 10 coins from the match and 20 more make 30.
  system->setPosition({0, 5, 0});
  world.frame(kFrame);
  EXPECT_EQ(stored("gold"), 30);
  EXPECT_EQ(world.time.timeScale, 1);
  EXPECT_EQ(world.sceneName(), "menu");
}

TEST_F(MatchTest, NoVideoShowsTheTipAndChangesNothing) {
  sdkOn(true);
  frames(1);
  m->gameTimer = 60.01f;
  frames(2);
  tap();
  m->PressButton("b_crowd");
  // Without a video the offer stays open: the match does not move on and ht2 still marks the open
  // panel.
  EXPECT_EQ(m->stepGame, 0);
  EXPECT_EQ(m->ht2, 1);
  EXPECT_TRUE(world.find("Tip")->localPosition().y < 100);
}

TEST_F(MatchTest, ToMainMenuLoadsTheMenuUnpaused) {
  frames(1);
  m->GameFinished();
  world.time.timeScale = 0;
  m->PressButton("b_toMainMenu");
  // Checked before the next frame: the pause has to end with the button press itself, or the menu
  // would load into a frozen game.
  EXPECT_EQ(world.time.timeScale, 1);
  frames(1);
  EXPECT_EQ(world.sceneName(), "menu");
}

TEST_F(MatchTest, TappedButtonAnimatesClicksAndActs) {
  toExtraTimeOffer();
  frames(30);  // the offer pops in from nothing, in real time
  eng::Ref button = world.find("b_getit");
  ASSERT_TRUE(button);
  // The press has to hit the button as a player's finger would, so its world position is turned
  // into a point on the screen.
  const auto screen = camera->get<eng::Camera>()->worldToScreen(button->position(), world.screenSize);
  ASSERT_TRUE(screen);
  sdkOn(true);  // no platform instance: no video, the offer stays open
  world.input.pressPointer(*screen);
  world.frame(kFrame);
  EXPECT_NE(button->get<match_flow::ButtonClickEffect>(), nullptr);
  EXPECT_FLOAT_EQ(button->localScale().x, 0.8f);  // frozen: the game is paused
  EXPECT_EQ(world.audio.plays.back().object, "_MainSystem");
  EXPECT_GT(m->timer, 9000);  // the countdown stopped
}

TEST_F(MatchTest, BoostSpawnsAtASpawnPointEveryThreeToFiveSeconds) {
  m->boostTimer = 0;
  // The timer stands at 0 for a whole second, yet nothing may appear before the first tap.
  frames(60);
  EXPECT_EQ(count("speedUp"), 0u) << "the spawn timer starts with the clock";
  tap();
  std::vector<eng::Ref> pickups;
  for (const eng::Ref& r : world.findAllWithTag("Untagged"))
    if (r->name() == "speedUp") pickups.push_back(r);
  ASSERT_EQ(pickups.size(), 1u);
  const eng::Vec3 p = pickups[0]->position();
  // A pickup lies up to 2.21 off its spawn point along x and z. Points are 10 apart, so rounding x
  // to the nearest ten finds the right one.
  const float nearest = std::round(p.x / 10) * 10;
  EXPECT_LE(std::abs(p.x - nearest), 2.21f);
  EXPECT_LE(std::abs(p.z), 2.21f);
  EXPECT_GE(m->boostTimer, 3);
  EXPECT_LE(m->boostTimer, 5);
  // The new wait is a whole number of seconds, 3, 4 or 5, and the frame that draws it takes
  // nothing off yet.
  EXPECT_EQ(m->boostTimer, std::floor(m->boostTimer));
}

TEST_F(MatchTest, TooFewSpawnPointsSkipsASpawnInsteadOfReadingPastThem) {
  // Only the point at x = 0 is left of the 34.
  for (const eng::Ref& r : world.findAllWithTag("ItemRespawn"))
    if (r->position().x > 0) world.destroy(r);
  tap();
  m->boostTimer = 0;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    // A timer set anew is at least 3, so it is put back to 0 at once and a spawn is tried in
    // nearly every one of the 600 frames. Fewer than 100 pickups shows that most tries were
    // skipped.
    if (m->boostTimer > 2.9f) m->boostTimer = 0;
  }
  EXPECT_LT(count("speedUp"), 100u);
}

TEST(ButtonsAfterLevel, AsksTheAdFacade) {
  eng::World world;
  world.addScene("menu", {[](eng::World& w) { w.create("menuRoot"); }, {}});
  auto* recorder = world.create("ADS")->add<AdsRecorder>();
  auto* buttons = world.create("buttons")->add<match_flow::ButtonsAfterLevel>();
  world.time.timeScale = 0;
  buttons->PressButton("b_getit");
  // Asking for the extra-time video leaves the game paused; only the reward button lets time run
  // again.
  EXPECT_EQ(world.time.timeScale, 0);
  buttons->PressButton("b_receivex2");
  EXPECT_EQ(world.time.timeScale, 1);
  buttons->PressButton("b_toMainMenu");
  EXPECT_EQ(recorder->got,
            (std::vector<std::string>{"ShowRewarded 1", "ShowRewarded 2", "ShowInterstitial to_main_menu"}));
  world.frame(kFrame);
  EXPECT_EQ(world.sceneName(), "menu");
}

TEST(ButtonsAfterLevel, WithoutAnAdFacadeNothingBreaks) {
  eng::World world;
  auto* buttons = world.create("buttons")->add<match_flow::ButtonsAfterLevel>();
  // No "ADS" object exists, so the requests have no receiver and must pass without effect.
  buttons->PressButton("b_getit");
  buttons->PressButton("b_receivex2");
  world.frame(kFrame);
  EXPECT_EQ(world.time.timeScale, 1);
}

}  // namespace

namespace {

TEST_F(MatchTest, ClockStartsWithTheFirstTap) {
  frames(120);
  EXPECT_EQ(m->gameTimer, 120);
  EXPECT_EQ(text("t_timer"), "2:00");
  tap();
  // The frame of the tap counts too: 1 + 59 frames are one second off the clock.
  frames(59);
  EXPECT_NEAR(m->gameTimer, 119, 1e-3f);
}

// The cap holds back only a spawn in reach of the player, and counts only the boosts in reach:
// spawn points lie every 10 units along x from the player's leader at the origin.
TEST_F(MatchTest, BoostsStopAtTheCapInReachOfThePlayerUntilOneIsTaken) {
  // The template gets the component, so every copy spawned from it has one; the untaken lambda
  // reads it from each pickup without a check.
  system->get<match::MatchAssets>()->BootsPrefabs[0]->add<match::OnBoost>()->nameBoost = "speedUp";
  m->maxBoosts = 3;
  // Pickups lie up to 2.21 off their point: those of point 9 reach x = 92.21 at most and those of
  // point 10 start at 97.79, so 95 parts the two groups cleanly.
  m->boostReach = 95;  // points 0 .. 9 in reach
  auto untaken = [&](bool inReach) {
    std::vector<eng::Ref> out;
    for (const eng::Ref& r : world.findAllWithTag("Untagged"))
      if (r->name() == "speedUp" && !r->get<match::OnBoost>()->taken && (r->position().x < 95) == inReach)
        out.push_back(r);
    return out;
  };
  tap();
  auto spawnOften = [&](int n) {
    for (int i = 0; i < n; ++i) {
      m->boostTimer = 0;
      frames(1);
    }
  };
  // 10 of the 34 points are in reach, so about 88 of 300 tries fall there, far more than the cap
  // of 3 lets through.
  spawnOften(300);
  ASSERT_EQ(untaken(true).size(), 3u);
  EXPECT_GT(untaken(false).size(), 100u) << "spawns out of reach go on";
  // The player's leader takes the boost by a direct call to the trigger, with no physics step; the
  // tag marks it as one who may take it.
  hero->setTag("MainMinion");
  untaken(true)[0]->get<match::OnBoost>()->onTriggerEnter(*hero->add<eng::Collider>());
  EXPECT_EQ(untaken(true).size(), 2u);
  // One place is free again, and 200 more tries are plenty to fill it, but must not go beyond the
  // cap.
  spawnOften(200);
  EXPECT_EQ(untaken(true).size(), 3u);
}

// A knock-out as a physics step delivers it: "GameFinished" while the leader still exists, then
// its removal at the end of the frame.
struct KnockOutInAStep : eng::Behaviour {
  bool done = false;
  void onFixedStep() override {
    // Physics steps go on after the knock-out, when "Hero" can no longer be found, so the work is
    // done only once.
    if (done) return;
    done = true;
    // The message goes out before the removal, so the controller handles the end of the match
    // while the leader can still be found.
    world().find("_MainSystem")->send(match::kGameFinished);
    world().destroy(world().find("Hero"));
  }
};

// Knocked out: the panel says so instead of a dash, and three times no coins is not offered.
TEST_F(MatchTest, EndPanelAfterAKnockOutSaysSoAndOffersNoTripledNothing) {
  frames(1);
  world.create("knockOut")->add<KnockOutInAStep>();
  // Three frames make 0.05 s, enough for a physics step to run and for the panel's changes to be
  // in place.
  frames(3);
  EXPECT_EQ(text("t_place"), "出局");
  EXPECT_EQ(text("t_knockedOut"), "你的队伍被打败了");
  EXPECT_FALSE(world.find("t_placeCaption")) << "the note stands in its place";
  EXPECT_FALSE(world.find("b_receivex2"));
  ASSERT_TRUE(world.find("b_toMainMenu"));
  EXPECT_EQ(world.find("b_toMainMenu")->localPosition().y, -1.3f) << "in the tripled reward's place";
}

TEST_F(MatchTest, EndPanelOffersTheTripledRewardForCoins) {
  frames(1);
  // 400 / 4 = 100 coins, so there is something to triple; the leader is still there, so the panel
  // shows a place and not the knock-out note.
  leader->scoreAll = 400;
  m->GameFinished();
  frames(2);
  EXPECT_EQ(text("t_placeCaption"), "名次");
  EXPECT_FALSE(world.find("t_knockedOut"));
  EXPECT_TRUE(world.find("b_receivex2"));
}

}  // namespace
