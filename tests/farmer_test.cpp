// Farmers: dormant until seen, chase the player's leader, go home after 5 seconds unseen,
// and destroy whatever of a crowd they touch.
#include "match/farmer.h"

#include <gtest/gtest.h>

#include "field_test_support.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/physics.h"

namespace {

using fieldtest::makeLeader;
using fieldtest::makePet;

// A farmer at the origin facing +z and the player ten units along +x, so that turning and walking
// toward the player show up on separate axes. The world is declared first because the objects
// after it are made from it.
struct FarmerWorld {
  eng::World w;
  eng::Ref hero = w.create("Hero");
  eng::Ref farmerObject;
  match::Farmer* farmer = nullptr;

  explicit FarmerWorld(float speedRotate = 0, bool notTurnAtk = false) {
    hero->setPosition({10, 0, 0});
    const eng::Ref tpl = w.createTemplate("farmer");
    auto* f = tpl->add<match::Farmer>();
    // Settings go on the template, which never runs, so they are in place when the copy's creation
    // callbacks read them.
    f->speedRotate = speedRotate;
    f->notTurnAtk = notTurnAtk;
    tpl->add<eng::AudioSource>();
    farmerObject = w.instantiate(tpl, {0, 0, 0}, eng::Quat(1, 0, 0, 0));
    farmer = farmerObject->get<match::Farmer>();
  }
  void frames(float seconds) { fieldtest::runFor(w, seconds, 0.1f); }
};

TEST(Farmer, SleepsAtHomeUntilSeen) {
  FarmerWorld t;
  EXPECT_FALSE(t.farmer->enabled());
  EXPECT_EQ(t.farmer->speedRotate, 8) << "0 becomes the default turn";
  // -1 is the timer's value at rest.
  EXPECT_EQ(t.farmer->timer, -1);
  t.frames(1);
  EXPECT_EQ(t.farmerObject->position(), eng::Vec3(0));
  FarmerWorld keepsItsTurn(3);
  EXPECT_EQ(keepsItsTurn.farmer->speedRotate, 3);
}

TEST(Farmer, SeenItShoutsFacesThePlayerAndWalksAfterIt) {
  FarmerWorld t;
  // Called directly, so the test needs no camera and nothing to draw.
  t.farmer->onVisible();
  EXPECT_TRUE(t.farmer->enabled());
  EXPECT_EQ(fieldtest::playsOf(t.w, "farmer"), 1);
  // The sighting itself turns the farmer to the player at once, before any frame runs.
  EXPECT_NEAR(glm::distance(t.farmerObject->forward(), eng::Vec3(1, 0, 0)), 0, 1e-4f);
  t.frames(1);
  EXPECT_NEAR(t.farmerObject->position().x, 1.3f, 1e-3f) << "1.3 units a second";

  FarmerWorld quiet(0, true);
  quiet.farmer->onVisible();
  EXPECT_EQ(fieldtest::playsOf(quiet.w, "farmer"), 0);
  // With notTurnAtk set the sighting brings neither shout nor instant turn: it still faces +z.
  EXPECT_NEAR(glm::distance(quiet.farmerObject->forward(), eng::Vec3(0, 0, 1)), 0, 1e-4f);
}

TEST(Farmer, TurnsTowardThePlayerAtSpeedRotateTimesTen) {
  FarmerWorld t(0, true);
  t.farmer->onVisible();  // faces +z; the player lies at +x
  const eng::Quat before = t.farmerObject->rotation();
  t.w.frame(0.1f);
  // The default 8 times 10 is 80 degrees a second, hence 8 degrees in a frame of 0.1 s.
  EXPECT_NEAR(eng::angleBetween(before, t.farmerObject->rotation()), 8.0f, 0.05f);
}

TEST(Farmer, GoesHomeOnlyAfterFiveSecondsUnseen) {
  FarmerWorld t;
  t.farmer->onVisible();
  t.frames(2);
  t.farmer->onInvisible();
  t.frames(4);
  t.farmer->onVisible();
  t.farmer->onInvisible();
  // 4 s and 4.5 s unseen would pass the limit if they were added up; each stretch alone stays
  // below 5 s.
  t.frames(4.5f);
  EXPECT_TRUE(t.farmer->enabled()) << "seen again within 5 s: the countdown started afresh";
  EXPECT_GT(t.farmerObject->position().x, 5);

  t.farmer->onInvisible();  // a second unseen call does not restart the countdown
  // 4.5 + 0.6 is 5.1 s since it was last seen. Had the second call restarted the countdown, only
  // 0.6 s would have passed.
  t.frames(0.6f);
  EXPECT_FALSE(t.farmer->enabled());
  EXPECT_NEAR(glm::length(t.farmerObject->position()), 0, 0.2f) << "back at its start";
  const eng::Vec3 home = t.farmerObject->position();
  t.frames(1);
  EXPECT_EQ(t.farmerObject->position(), home) << "dormant again";

  t.farmer->onVisible();
  // One shout for each of the three onVisible calls, including the one made while it was still
  // awake.
  EXPECT_EQ(fieldtest::playsOf(t.w, "farmer"), 3) << "it shouts on every sighting after sleep";
}

TEST(Farmer, WakesWhenACameraFirstSeesItHeadless) {
  FarmerWorld t;
  t.farmerObject->add<eng::MeshRenderer>();  // an empty box at the farmer's feet
  const eng::Ref camera = t.w.create("camera");
  // The farmer is behind the camera here. Moving the camera to z = -10 puts it ten units in front,
  // and a single frame then wakes it.
  camera->setPosition({0, 0, 30});  // looking away along +z
  camera->add<eng::Camera>();
  t.w.frame(0.1f);
  EXPECT_FALSE(t.farmer->enabled());
  camera->setPosition({0, 0, -10});
  t.w.frame(0.1f);
  EXPECT_TRUE(t.farmer->enabled());
}

// The camera sees the farmer's home but not where it walked to: going home would be a jump in
// view (and wake it at once); it waits until the home is out of view too.
TEST(Farmer, GoesHomeOnlyWhereNoCameraSeesItArrive) {
  FarmerWorld t;
  t.farmerObject->add<eng::MeshRenderer>();
  const eng::Ref camera = t.w.create("camera");
  camera->setPosition({0, 0, -10});  // sees x within about 3 units of home
  camera->add<eng::Camera>();
  bool jumpedHome = false;
  // 15 s in all. At 1.3 units a second the farmer leaves the view after some 2.3 s, so its five
  // seconds unseen end about halfway through the loop.
  for (int frame = 0; frame < 150; ++frame) {
    t.w.frame(0.1f);
    // The first three seconds are left out, because the farmer starts at home and is still close
    // to it.
    if (frame > 30) jumpedHome |= glm::length(t.farmerObject->position()) < 0.2f;
  }
  EXPECT_FALSE(jumpedHome);
  EXPECT_GT(glm::length(t.farmerObject->position()), 5);
  camera->setPosition({0, 0, 30});  // looking away along +z
  // With the home out of view as well, the overdue return happens within two frames.
  t.frames(0.2f);
  EXPECT_NEAR(glm::length(t.farmerObject->position()), 0, 0.2f) << "back at its start";
  EXPECT_FALSE(t.farmer->enabled());
}

// Feeds contacts to the farmer by hand instead of moving bodies together, and records what it
// sends to the main system. The world must stay the first member, since the others are built in it
// and point to objects it owns.
struct ContactWorld {
  eng::World w;
  match::Controll& hero = makeLeader(w, "Hero", {0, 0, 0}, false);
  match::Controll& bot = makeLeader(w, "6Bot", {5, 0, 0});
  fieldtest::MessageCatcher* main = w.create("_MainSystem")->add<fieldtest::MessageCatcher>();
  match::Farmer* farmer = w.create("farmer")->add<match::Farmer>();
  eng::AudioSource& defeat = fieldtest::soundObject(w, "DefeatSound");
  eng::AudioSource& music = fieldtest::soundObject(w, "Music");

  ContactWorld() {
    hero.StartedGame = true;  // the player has tapped
    // The music plays from the start so that the tests can tell whether a catch stopped it.
    music.clip = std::make_shared<eng::AudioClip>();
    music.loop = true;
    music.play();
  }
  void touch(eng::GameObject& other) {
    auto* body = other.get<eng::Collider>();
    // A contact needs the other object's collider; one is added when missing and reused on later
    // touches.
    if (!body) body = other.add<eng::Collider>();
    farmer->onContact({other.ref(), body, other.position()});
  }
};

TEST(FarmerContact, CatchesPetsShieldOrNot) {
  ContactWorld t;
  t.bot.countPet = 4;
  t.bot.iShield = 10;
  match::Minion& pet = makePet(t.w, t.bot, {2, 0, 3});
  t.touch(pet.gameObject());
  // The pet's leader loses one from its count, 4 to 3, although its shield is up.
  EXPECT_EQ(t.bot.countPet, 3);
  EXPECT_FALSE(pet.gameObject().activeSelf());
  ASSERT_EQ(t.main->bursts, std::vector<int>{1});
  // The burst appears half a unit above where the pet stood.
  EXPECT_EQ(t.main->positions.front(), eng::Vec3(2, 0.5f, 3));
}

TEST(FarmerContact, DestroysAShieldedBotWithoutEndingTheMatch) {
  ContactWorld t;
  t.bot.iShield = 10;
  t.bot.countPet = 99;
  t.touch(t.bot.gameObject());
  EXPECT_EQ(t.main->gameFinished, 0);
  EXPECT_EQ(t.main->bursts.size(), 1u);
  // A frame of zero length carries out the pending destruction without letting game time pass.
  t.w.frame(0);
  EXPECT_FALSE(t.w.find("6Bot"));
  EXPECT_TRUE(t.music.isPlaying());
}

TEST(FarmerContact, CatchingThePlayerEndsTheMatch) {
  ContactWorld t;
  t.touch(t.hero.gameObject());
  // The player still exists until the frame ends, so a second touch does reach the farmer and must
  // not finish the match or play the sound again.
  t.touch(t.hero.gameObject());  // a second farmer in the same frame
  EXPECT_EQ(t.main->gameFinished, 1);
  EXPECT_TRUE(t.w.find("Hero")) << "the controller reads the leader before it goes";
  EXPECT_EQ(fieldtest::playsOf(t.w, "DefeatSound"), 1);
  EXPECT_FALSE(t.music.isPlaying());
  t.w.frame(0);
  EXPECT_FALSE(t.w.find("Hero"));
}

TEST(FarmerContact, LeavesThePlayerWaitingForItsFirstTapAlone) {
  ContactWorld t;
  t.hero.StartedGame = false;
  match::Minion& pet = makePet(t.w, t.hero, {1, 0, 0});
  // Both the pet and its leader are touched, as each could be taken on its own.
  t.touch(pet.gameObject());
  t.touch(t.hero.gameObject());
  t.w.frame(0);
  EXPECT_TRUE(t.w.find("Hero"));
  EXPECT_TRUE(pet.gameObject().activeSelf());
  EXPECT_EQ(t.main->gameFinished, 0);
}

// Before the first tap farmers take nothing at all; just after it they spare the player's crowd.
TEST(FarmerContact, TakesNothingBeforeTheFirstTapNorFromThePlayerJustAfterIt) {
  ContactWorld t;
  t.hero.Hero = t.bot.Hero = t.hero.ref();
  t.hero.StartedGame = false;
  match::Minion& botPet = makePet(t.w, t.bot, {6, 0, 0});
  t.touch(botPet.gameObject());
  t.touch(t.bot.gameObject());
  t.w.frame(0);
  EXPECT_TRUE(t.w.find("6Bot"));
  EXPECT_TRUE(botPet.gameObject().activeSelf());
  // The match has begun, but the player and its pets stay protected while tapSafety lasts.
  t.hero.StartPlaying(2);
  match::Minion& pet = makePet(t.w, t.hero, {1, 0, 0});
  t.touch(pet.gameObject());
  t.touch(t.hero.gameObject());
  t.w.frame(0);
  EXPECT_TRUE(pet.gameObject().activeSelf());
  EXPECT_EQ(t.main->gameFinished, 0);
  // Ends the protection directly instead of running frames, so the same touch now counts.
  t.hero.tapSafety = 0;  // the safety has run out
  t.touch(t.hero.gameObject());
  EXPECT_EQ(t.main->gameFinished, 1);
}

TEST(FarmerContact, IgnoresUntaggedObjects) {
  ContactWorld t;
  // The bot keeps its Controll component, which shows that the tag decides what a farmer takes.
  t.bot.gameObject().setTag("Untagged");
  t.touch(t.bot.gameObject());
  t.w.frame(0);
  EXPECT_TRUE(t.w.find("6Bot"));
  EXPECT_TRUE(t.main->bursts.empty());
}

}  // namespace
