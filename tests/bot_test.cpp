// Bots: near/far switching, crowd drift while far, and the decision step.
#include "match/bot.h"

#include <gtest/gtest.h>

#include <string>

#include "field_test_support.h"
#include "match/bot_steering.h"
#include "platform/drawables.h"
#include "platform/physics.h"

namespace {

using fieldtest::makeLeader;

// A hero at the origin and a far bot with three pets. The tests call onStart and onFrame
// themselves instead of running world frames, so each step is one known call. The world has to
// stay the first member, because the initializers after it create their objects in it.
struct BotWorld {
  eng::World w;
  match::Controll& hero = makeLeader(w, "Hero", {0, 0, 0}, false);
  match::Controll& bot = makeLeader(w, "3Bot", {30, 0, 0});
  match::Bot* b = bot.gameObject().add<match::Bot>();
  // The names tie the container and pets to the leader "3Bot". They exist before onStart is
  // called, and the near/far test expects to find this container in mmMain.
  eng::Ref container = w.create("3BotMain");
  std::vector<eng::Ref> pets;

  BotWorld() {
    bot.gameObject().setTag("Untagged");
    for (int i = 0; i < 3; ++i) pets.push_back(w.create("3BotMinion", container));
    b->onStart();
    // Set after onStart, which draws the timer at random; just past the delay, the first onFrame
    // may already switch.
    b->timer = match::Bot::kStartDelay + 0.01f;
    w.time.deltaTime = 0.02f;
  }
  // The hero stands at the origin, so x is the distance the switching sees.
  void at(float x) {
    bot.gameObject().setPosition({x, 0, 0});
    b->onFrame();
  }
  int activePets() const {
    int n = 0;
    for (const eng::Ref& p : pets) n += p->activeSelf();
    return n;
  }
};

TEST(BotNearFar, ComesNearWithin24AndGoesFarBeyond26) {
  BotWorld t;
  t.at(25);
  EXPECT_FALSE(t.b->activ) << "between 24 and 26 a bot keeps its state";
  EXPECT_EQ(t.bot.gameObject().tag(), "Untagged");

  // Both fields get values that differ from the ones expected after the switch, so the checks
  // prove that coming near sets them.
  t.bot.CreateMinionUpd = false;
  t.bot.countPetTemp = 7;
  t.at(23.9f);
  EXPECT_TRUE(t.b->activ);
  EXPECT_EQ(t.bot.gameObject().tag(), "MainMinion");
  EXPECT_TRUE(t.bot.CreateMinionUpd) << "an activation run brings the pets back";
  EXPECT_EQ(t.bot.countPetTemp, 0);

  // The same distance as at the start, but now the bot is near and has to stay so: the state
  // depends on the side it came from.
  t.at(25);
  EXPECT_TRUE(t.b->activ);
  EXPECT_EQ(t.activePets(), 3);

  t.at(26.1f);
  EXPECT_FALSE(t.b->activ);
  EXPECT_EQ(t.bot.gameObject().tag(), "Untagged");
  EXPECT_EQ(t.activePets(), 0);
  EXPECT_TRUE(t.b->mmMain == t.container);
}

TEST(BotNearFar, FarBotNeverNearKeepsItsSceneTag) {
  BotWorld t;
  // A tag that the switching itself does not give, so a needless change to "Untagged" would show.
  t.bot.gameObject().setTag("Player");
  t.at(40);
  EXPECT_EQ(t.bot.gameObject().tag(), "Player");
  EXPECT_EQ(t.activePets(), 3) << "only a bot that was near hides pets";
}

TEST(BotNearFar, WaitsForItsStartDelayAndStopsWithoutThePlayer) {
  BotWorld t;
  // At 0.02 s a frame the missing 0.05 s are passed on the third call: 0.03 and 0.01 are still
  // missing after the first two.
  t.b->timer = match::Bot::kStartDelay - 0.05f;
  t.at(10);
  EXPECT_FALSE(t.b->activ);
  t.at(10);
  t.at(10);
  EXPECT_TRUE(t.b->activ);

  t.b->Hero = {};
  // 40 is well beyond 26, so with a hero this call would have made the bot far.
  t.at(40);
  EXPECT_TRUE(t.b->activ) << "without the player's leader the switching stops";
}

TEST(BotNearFar, StartDelayDrawnInRange) {
  eng::World w;
  // The delay is random, so many bots are started to try the range; a single draw would prove
  // little.
  for (int i = 0; i < 200; ++i) {
    match::Controll& bot = makeLeader(w, "1Bot", {0, 0, 0});
    auto* b = bot.gameObject().add<match::Bot>();
    b->onStart();
    EXPECT_GE(b->timer, -0.74f);
    EXPECT_LE(b->timer, 1.43f);
  }
}

struct DriftCase {
  int bot, player, rank;
  int lowest, highest;  // the count after one roaming tick
};

TEST(BotCountSetting, DriftFollowsThePlayersCrowd) {
  // The greatest gain is a tenth of the player's crowd plus 2: 100 gives 12, so 10 can become 22,
  // and 250 gives 27, so 37. The lowest bound of the growing cases is the starting count, since a
  // tick may leave it alone. A lead of 11 (50 against 39) does not shrink the bot yet, one of 26
  // (46 against 20) does.
  const DriftCase cases[] = {
      {50, 30, 9, 47, 49},                            // large and far ahead of the player: loses 1 to 3
      {46, 20, 0, 43, 45},  {50, 39, 0, 50, 50 + 5},  // not more than 11 ahead: may grow by up to 39/10+2
      {10, 100, 3, 10, 22},                           // grows by 1 to 12 when it grows
      {10, 0, 5, 10, 12},                             // below 60 the gain may be 0
      {10, 250, 0, 10, 37},                           // 3 to 27
  };
  for (const DriftCase& c : cases) {
    eng::World w;
    match::Controll& hero = makeLeader(w, "Hero", {0, 0, 0}, false);
    match::Controll& bot = makeLeader(w, "1Bot", {40, 0, 0});
    bot.Hero = hero.ref();
    hero.countPet = c.player;
    bot.countRank = c.rank;
    const eng::Ref label = w.create("count");
    bot.text = label;
    auto* text = label->add<eng::TextLabel>();
    bool changed = false;
    for (int i = 0; i < 300; ++i) {
      // Reset before each tick, so the bounds hold for a single tick and the changes don't add up.
      bot.countPet = c.bot;
      bot.BotCountSetting();
      EXPECT_GE(bot.countPet, c.lowest) << c.bot << " vs " << c.player;
      EXPECT_LE(bot.countPet, c.highest) << c.bot << " vs " << c.player;
      // The label has to agree after ticks that leave the count alone, too.
      EXPECT_EQ(text->text, std::to_string(bot.countPet));
      changed |= bot.countPet != c.bot;
    }
    // Without this a drift that does nothing would pass the growing cases, whose bounds include
    // the starting count.
    EXPECT_TRUE(changed);
  }
}

TEST(BotCountSetting, GrowthChanceFallsWithRank) {
  // The chance is 1 / (rank + 3): a third at rank 0, a twelfth at rank 9.
  for (const auto& [rank, chance] : {std::pair{0, 1.0 / 3}, std::pair{9, 1.0 / 12}}) {
    eng::World w;
    match::Controll& hero = makeLeader(w, "Hero", {0, 0, 0}, false);
    match::Controll& bot = makeLeader(w, "1Bot", {40, 0, 0});
    bot.Hero = hero.ref();
    // A gain of 0, possible with a small player crowd, would look like no growth and lower the
    // measured chance.
    hero.countPet = 300;  // every growth is at least 3
    bot.countRank = rank;
    int grew = 0;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
      bot.countPet = 10;
      bot.BotCountSetting();
      grew += bot.countPet > 10;
    }
    // At a chance of 1/3 the standard deviation over 6000 ticks is about 0.006, so 0.02 leaves
    // more than three of them for bad luck.
    EXPECT_NEAR(double(grew) / n, chance, 0.02) << "rank " << rank;
  }
}

// The bot starts 5 units from the hero at (3, 0, 4), while the beds lie at x = 100 and beyond. A
// target's x therefore tells roaming from chasing or fleeing.
struct SteeringWorld {
  eng::World w;
  match::Controll& hero = makeLeader(w, "Hero", {0, 0, 0}, false);
  match::Controll& bot = makeLeader(w, "2Bot", {3, 0, 4});
  SteeringWorld() {
    bot.Hero = hero.ref();
    hero.StartedGame = true;  // the player has tapped
    for (int k = 0; k < match::kGardenBeds; ++k)
      w.create("gradkaEmpty (" + std::to_string(k) + ")")->setPosition({100.0f + k, 0, 0});
    for (int k = 1; k <= match::kBotTauntSounds; ++k) fieldtest::soundObject(w, "voice" + std::to_string(k));
    w.time.deltaTime = 0.02f;
  }
  // Moves the timer just past its limit, so that this step takes a decision instead of only
  // counting time.
  void tick() {
    bot.timer2 = match::kBotTickAfter + 0.001f;
    match::botDecisionStep(bot);
  }
  int taunts() const {
    int n = 0;
    // rfind with position 0 matches only at the beginning, so plays from objects with other names
    // are not counted.
    for (const eng::AudioPlay& p : w.audio.plays) n += p.object.rfind("voice", 0) == 0;
    return n;
  }
};

TEST(BotSteering, ChasesWhenNotSmallerAndFleesToAWorldPointWhenSmaller) {
  SteeringWorld t;
  t.hero.gameObject().setPosition({1, 0, 1});
  t.hero.countPet = 5;
  t.bot.countPet = 5;
  t.tick();
  EXPECT_EQ(t.bot.target, eng::Vec3(1, 0, 1)) << "equal crowds chase";

  t.bot.countPet = 4;
  t.tick();
  // The bot is at (3, 0, 4) and the player at (1, 0, 1): the difference (2, 0, 3) times 5 gives
  // (10, 0, 15).
  EXPECT_EQ(t.bot.target, eng::Vec3(10, 0, 15)) << "5 x (bot - player), not added to the bot's position";
  // Neither chasing nor fleeing uses up a tick of the bed count.
  EXPECT_EQ(t.bot.gradkaCount, 0);
}

TEST(BotSteering, LeavesAPlayerWaitingForItsFirstTapAlone) {
  SteeringWorld t;
  t.hero.StartedGame = false;
  t.hero.gameObject().setPosition({1, 0, 1});
  // With 9 pets the bot would chase, as the end of the test shows, so only the missing tap holds
  // it back.
  t.bot.countPet = 9;
  t.tick();
  EXPECT_NE(t.bot.target, eng::Vec3(1, 0, 1)) << "no chase";
  EXPECT_EQ(t.bot.gradkaCount, 1) << "it roams to a bed instead";
  t.hero.StartedGame = true;
  t.tick();
  EXPECT_EQ(t.bot.target, eng::Vec3(1, 0, 1));
}

// While the first tap's safety lasts, a bot near the player's crowd heads straight away from it
// on every frame, tick or not, even one that would chase; farther off it roams as ever.
TEST(BotSteering, KeepsOffThePlayersCrowdWhileTheFirstTapsSafetyLasts) {
  SteeringWorld t;
  t.hero.tapSafety = 2;
  t.bot.countPet = 9;
  // One frame brings the timer to 0.02, far below the limit, so the new target can't come from a
  // regular tick.
  t.bot.timer2 = 0;
  match::botDecisionStep(t.bot);
  // (3, 0, 4) + 5 x (3, 0, 4) is (18, 0, 24). Unlike the flight of a smaller bot, the bot's own
  // position is added here.
  EXPECT_EQ(t.bot.target, eng::Vec3(3, 0, 4) * 6.0f) << "its position + 5 x (bot - player)";
  t.bot.gameObject().setPosition({0, 0, match::kBotKeepOff + 0.5f});
  t.tick();
  EXPECT_GE(t.bot.target.x, 100) << "beyond the keep-off distance it roams to a bed";
  t.hero.tapSafety = 0;
  t.bot.gameObject().setPosition({3, 0, 4});
  t.tick();
  EXPECT_EQ(t.bot.target, eng::Vec3(0)) << "then it chases";
}

// Far bots' crowds drift only once the player has tapped: nothing grows while it waits.
TEST(BotSteering, FarCrowdsDriftOnlyOnceThePlayerHasTapped) {
  SteeringWorld t;
  t.hero.StartedGame = false;
  // With 300 pets on the player's side each growth is at least 3, so none can go unnoticed.
  t.hero.countPet = 300;
  t.bot.gameObject().setPosition({0, 0, 60});
  t.bot.countPet = 10;
  for (int i = 0; i < 30; ++i) t.tick();
  EXPECT_EQ(t.bot.countPet, 10);
  t.hero.StartedGame = true;
  // Growth is a matter of chance, so one tick would not do; at rank 0 thirty ticks in a row
  // without growth come about once in 190000 runs.
  for (int i = 0; i < 30; ++i) t.tick();
  EXPECT_GT(t.bot.countPet, 10);
}

TEST(BotSteering, TauntsAtMostOncePerSevenSeconds) {
  SteeringWorld t;
  // Below zero the wait is over, so the next tick may taunt; that taunt sets the timer to 7, and
  // the second tick falls within the new wait.
  t.bot.voiceTimer = -1;
  t.tick();
  EXPECT_EQ(t.taunts(), 1);
  EXPECT_FLOAT_EQ(t.bot.voiceTimer, 7);
  t.tick();
  EXPECT_EQ(t.taunts(), 1);
}

TEST(BotSteering, TicksComeAfterTheTimerPassesAndRedrawIt) {
  SteeringWorld t;
  // One frame of 0.02 s gives 0.69, still below 0.7; the second gives 0.71 and brings the tick.
  // The redraw between -0.3 and 0.11 puts the following tick about 0.6 to 1 s later.
  t.bot.timer2 = 0.67f;
  t.bot.target = {7, 0, 7};
  match::botDecisionStep(t.bot);
  EXPECT_FLOAT_EQ(t.bot.timer2, 0.69f) << "no tick until the timer passes 0.7";
  EXPECT_EQ(t.bot.target, eng::Vec3(7, 0, 7));
  match::botDecisionStep(t.bot);
  EXPECT_GE(t.bot.timer2, -0.3f);
  EXPECT_LE(t.bot.timer2, 0.11f);
}

TEST(BotSteering, RoamsToABedAndKeepsItFor16Ticks) {
  SteeringWorld t;
  // 20 units from the hero the bot neither chases nor flees, so its ticks go to roaming.
  t.bot.gameObject().setPosition({0, 0, 20});
  t.tick();
  const eng::Vec3 bed = t.bot.target;
  EXPECT_GE(bed.x, 100);
  EXPECT_LE(bed.x, 123);
  // Starts at 1 because the tick above was the first one on this bed.
  for (int i = 1; i < match::kBotBedTicks; ++i) {
    t.tick();
    EXPECT_EQ(t.bot.target, bed);
  }
  EXPECT_EQ(t.bot.gradkaCount, 0) << "the next roaming tick picks a fresh bed";
}

TEST(BotSteering, WithoutThePlayerBotsOnlyRoamAndNeverDrift) {
  SteeringWorld t;
  t.bot.gameObject().setPosition({0, 0, 60});
  t.bot.countPet = 12;
  // The hero object stays in the world; only the bot's reference to it is cleared. At 60 units the
  // crowd would otherwise drift.
  t.bot.Hero = {};
  t.bot.voiceTimer = -1;
  for (int i = 0; i < 50; ++i) t.tick();
  EXPECT_EQ(t.bot.countPet, 12);
  EXPECT_EQ(t.taunts(), 0);
  EXPECT_GE(t.bot.target.x, 100);
}

// Obstacles are boxes around a bot at the origin facing +z; angles are clockwise from above.
struct ProbeCase {
  const char* what;
  std::vector<std::pair<float, float>> blocked;  // (heading in degrees, distance) of each box
  const char* aheadTag;  // "pet": the box ahead is an untagged pet (one younger than a second)
  float expected;        // heading of the new target; NAN: either +45 or -45; 999: target unchanged
};

TEST(BotSteering, ObstacleProbesPickTheTurn) {
  // Positive headings turn towards +x. When both 45 degree sides are blocked, a free quarter turn
  // comes before the nearer side: in the fourth case -45 and 90 are blocked, so -90 is taken.
  const ProbeCase cases[] = {
      {"both sides free", {{0, 1.5f}}, "Untagged", NAN},
      {"the +45 side blocked", {{0, 1.5f}, {45, 2}}, "Untagged", -45},
      {"all blocked, the nearer side wins",
       {{0, 1.5f}, {45, 1.5f}, {-45, 3}, {90, 2}, {-90, 2}, {135, 2}, {-135, 2}, {180, 2}},
       "Untagged",
       45},
      {"sides blocked, a quarter turn free", {{0, 1.5f}, {45, 3}, {-45, 1.5f}, {90, 2}}, "Untagged", -90},
      {"food ahead is no obstacle", {{0, 1.5f}}, "Food", 999},
      {"nothing ahead", {{45, 2}}, "Untagged", 999},
      {"a young pet ahead is no obstacle", {{0, 1.5f}}, "pet", 999},
  };
  for (const ProbeCase& c : cases) {
    SteeringWorld t;
    // Behind the bot and 20 units away, so the hero causes neither a chase nor a flight that would
    // replace the target.
    t.hero.gameObject().setPosition({0, 0, -20});
    t.bot.gameObject().setPosition({0, 0, 0});
    // The identity rotation, w first: the bot faces +z, so headings relative to it are also world
    // headings.
    t.bot.gameObject().setRotation(eng::Quat(1, 0, 0, 0));
    // At 0 the tick would pick a new bed and overwrite the target; at 1 a changed target can only
    // come from the probes.
    t.bot.gradkaCount = 1;  // keep the current bed
    t.bot.target = {7, 7, 7};
    for (const auto& [heading, distance] : c.blocked) {
      const eng::Ref box = t.w.create("box");
      const float a = glm::radians(heading);
      // Half the box's width is added so that its near face lies at the given distance: straight
      // ahead at 1.5 the centre is at 1.75. On the diagonals a corner points at the bot and is
      // slightly nearer.
      box->setPosition(eng::Vec3(std::sin(a), 0, std::cos(a)) * (distance + 0.25f));
      const bool pet = heading == 0 && std::string(c.aheadTag) == "pet";
      box->setTag(heading == 0 && !pet ? c.aheadTag : "Untagged");
      // The disabled Minion component is what marks the box as a young pet; its tag is the same as
      // an obstacle's.
      if (pet) box->add<match::Minion>()->setEnabled(false);
      auto* col = box->add<eng::Collider>();
      col->size = eng::Vec3(0.5f, 1, 0.5f);
      // Raised by half its height of 1, the collider stands on the ground from 0 to 1.
      col->center = {0, 0.5f, 0};
    }
    t.tick();
    SCOPED_TRACE(c.what);
    // NAN is unequal to every number, so the "either side" case passes this test and is sorted out
    // by isnan below.
    if (c.expected == 999) {
      EXPECT_EQ(t.bot.target, eng::Vec3(7, 7, 7));
      continue;
    }
    EXPECT_NEAR(glm::length(t.bot.target), 100, 1e-3f) << "a far world point along the new heading";
    // x before z gives the clockwise angle from +z: a target at about (70.7, 0, 70.7) is heading
    // 45.
    const float heading = glm::degrees(std::atan2(t.bot.target.x, t.bot.target.z));
    if (std::isnan(c.expected))
      EXPECT_NEAR(std::abs(heading), 45, 1e-3f);
    else
      EXPECT_NEAR(heading, c.expected, 1e-3f);
  }
}

}  // namespace
