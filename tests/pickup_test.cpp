// Food and boost pickups, taken by a pet for its leader or by a leader itself.
#include <gtest/gtest.h>

#include "field_test_support.h"
#include "match/on_boost.h"
#include "match/on_food.h"
#include "platform/camera.h"
#include "platform/physics.h"

namespace {

using fieldtest::makeLeader;
using fieldtest::makePet;

// A player's leader and a bot, each with one pet, ten units apart. The members depend on their
// order: the world comes first, and each leader exists before the pet made for it.
struct PickupWorld {
  eng::World w;
  match::Controll& leader = makeLeader(w, "Hero", {0, 0, 0}, false);
  match::Controll& bot = makeLeader(w, "5Bot", {10, 0, 0});
  match::Minion& pet = makePet(w, leader, {1, 0, 0});
  match::Minion& botPet = makePet(w, bot, {11, 0, 0});
  eng::Ref camera = w.create("Main Camera");

  PickupWorld() {
    camera->add<eng::Camera>();
    camera->add<eng::AudioSource>();
    // One object of this name exists from the start, so labels() subtracts it and counts only
    // those added by a pickup.
    w.create("textCountPet");
  }
  // Reuses the object's collider if it has one, so repeated calls for one object hand over the
  // same collider.
  eng::Collider& bodyOf(eng::GameObject& o) {
    auto* c = o.get<eng::Collider>();
    return c ? *c : *o.add<eng::Collider>();
  }
  // The food gets no collider: the tests call onTriggerEnter themselves, without a physics step.
  eng::GameObject& food(eng::Vec3 at) {
    const eng::Ref f = w.create("carrot");
    f->setPosition(at);
    f->setTag("Food");
    f->add<match::OnFood>();
    return *f;
  }
  int labels() const { return int(fieldtest::countNamed(w, "textCountPet")) - 1; }
};

TEST(OnFood, PetEatsForItsLeaderWithTwoLabels) {
  PickupWorld t;
  eng::GameObject& carrot = t.food({2, 0, 0});
  carrot.get<match::OnFood>()->onTriggerEnter(t.bodyOf(t.pet.gameObject()));
  EXPECT_EQ(t.leader.scoreAll, 50);
  EXPECT_EQ(t.labels(), 2) << "one at the pet, one at the food";
  EXPECT_EQ(fieldtest::playsOf(t.w, "Main Camera"), 1);
  // A frame of zero length is enough to remove the eaten food; no time has to pass.
  t.w.frame(0);
  EXPECT_FALSE(t.w.find("carrot"));
}

TEST(OnFood, LeaderEatsWithOneLabelAndBotsSoundToo) {
  PickupWorld t;
  t.food({2, 0, 0}).get<match::OnFood>()->onTriggerEnter(t.bodyOf(t.bot.gameObject()));
  EXPECT_EQ(t.bot.scoreAll, 50);
  EXPECT_EQ(t.labels(), 1);
  EXPECT_EQ(fieldtest::playsOf(t.w, "Main Camera"), 1) << "the eating sound plays for bots too";
}

// Two leaders step into one pickup in the same physics step.
struct CrowdingCase {
  const char* kind;  // empty: food
  int scoreAll;      // of each leader, summed
};

// Nothing grows before the player's first tap: the food stays for whoever eats once play starts.
TEST(OnFood, NothingIsEatenBeforeThePlayersFirstTap) {
  PickupWorld t;
  // Both leaders refer to the player's leader, so its StartedGame decides for the bot and the
  // bot's pet as well.
  t.leader.Hero = t.bot.Hero = t.leader.ref();
  eng::GameObject& carrot = t.food({2, 0, 0});
  for (eng::GameObject* eater : {&t.pet.gameObject(), &t.bot.gameObject(), &t.botPet.gameObject()})
    carrot.get<match::OnFood>()->onTriggerEnter(t.bodyOf(*eater));
  EXPECT_EQ(t.leader.scoreAll + t.bot.scoreAll, 0);
  EXPECT_EQ(t.labels(), 0);
  // Only this flag changes before the same carrot is offered again, so the three refused attempts
  // have not used it up.
  t.leader.StartedGame = true;
  carrot.get<match::OnFood>()->onTriggerEnter(t.bodyOf(t.botPet.gameObject()));
  EXPECT_EQ(t.bot.scoreAll, 50);
}

TEST(Pickups, TakenOnceWhenSeveralEnterInOneStep) {
  // The totals are those of a single taking: 50 for food and 25 * 50 = 1250 for the crowd. Paying
  // both leaders would double them. Which of the two gets the points is left open.
  const CrowdingCase cases[] = {{"", 50}, {"crowd", 25 * 50}};
  for (const CrowdingCase& c : cases) {
    PickupWorld t;
    const eng::Ref pickup = t.w.create("pickup");
    auto* trigger = pickup->add<eng::Collider>();
    trigger->shape = eng::ColliderShape::Sphere;
    trigger->radius = 1;
    trigger->isTrigger = true;
    // Tests the first character: an empty string starts with its terminator and so selects food.
    if (*c.kind)
      pickup->add<match::OnBoost>()->nameBoost = c.kind;
    else
      pickup->add<match::OnFood>();
    for (match::Controll* leader : {&t.leader, &t.bot}) {
      leader->gameObject().setPosition({0, 0, 0});
      leader->gameObject().add<eng::Rigidbody>()->useGravity = false;
      t.bodyOf(leader->gameObject()).shape = eng::ColliderShape::Sphere;
    }
    // Both leaders stand at the centre of the trigger, so this one step delivers both enter events
    // through the physics instead of by direct calls.
    t.w.frame(0.02f);
    EXPECT_EQ(t.leader.scoreAll + t.bot.scoreAll, c.scoreAll) << (*c.kind ? c.kind : "food");
  }
}

TEST(OnFood, IgnoresOtherTagsAndOrphanPets) {
  PickupWorld t;
  eng::GameObject& carrot = t.food({2, 0, 0});
  t.bot.gameObject().setTag("Untagged");  // a far bot
  carrot.get<match::OnFood>()->onTriggerEnter(t.bodyOf(t.bot.gameObject()));
  // With an empty Hero the pet has no leader to credit, so the food must not be used up.
  t.pet.Hero = {};
  carrot.get<match::OnFood>()->onTriggerEnter(t.bodyOf(t.pet.gameObject()));
  EXPECT_EQ(t.bot.scoreAll, 0);
  EXPECT_EQ(t.labels(), 0);
  t.w.frame(0);
  EXPECT_TRUE(t.w.find("carrot")) << "the food stays";
}

enum class Path { Pet, Leader };

struct BoostCase {
  const char* kind;
  Path path;
  // The two paths differ: through a pet, speedUp and shield set their own value to 10 and the
  // other to -1, while through the leader the other stays at 5. A crowd pays 50 * 50 = 2500
  // through a pet and 25 * 50 = 1250 to the leader.
  float iSpeed, iShield;  // before: 5 and 5
  int scoreAll;
};

TEST(OnBoost, PathsThroughAPetAndThroughTheLeaderDiffer) {
  const BoostCase cases[] = {
      {"speedUp", Path::Pet, 10, -1, 0},   {"shield", Path::Pet, -1, 10, 0},
      {"crowd", Path::Pet, 5, 5, 50 * 50}, {"speedUp", Path::Leader, 10, 5, 0},
      {"shield", Path::Leader, 5, 10, 0},  {"crowd", Path::Leader, 5, 5, 25 * 50},
      {"mystery", Path::Leader, 5, 5, 0},
  };
  for (const BoostCase& c : cases) {
    PickupWorld t;
    // Starting from 5 tells an untouched value apart from one set to 10 or -1.
    t.leader.iSpeed = 5;
    t.leader.iShield = 5;
    const eng::Ref burst = t.w.createTemplate("burst");
    const eng::Ref pickup = t.w.create("boost");
    pickup->setPosition({3, 0.5f, 3});
    pickup->add<eng::AudioSource>();
    auto* boost = pickup->add<match::OnBoost>();
    boost->nameBoost = c.kind;
    boost->effect = burst;
    eng::GameObject& taker = c.path == Path::Pet ? t.pet.gameObject() : t.leader.gameObject();
    boost->onTriggerEnter(t.bodyOf(taker));
    SCOPED_TRACE(std::string(c.kind) + (c.path == Path::Pet ? " through a pet" : " by the leader"));
    EXPECT_EQ(t.leader.iSpeed, c.iSpeed);
    EXPECT_EQ(t.leader.iShield, c.iShield);
    EXPECT_EQ(t.leader.scoreAll, c.scoreAll);
    // Holds for every row, "mystery" included: an unknown kind changes no value but is still
    // taken, with its sound and burst.
    EXPECT_EQ(fieldtest::playsOf(t.w, "boost"), 1);
    EXPECT_EQ(fieldtest::countNamed(t.w, "burst"), 1) << "the burst stays where the pickup was";
    // The taken pickup is moved 999 down, not removed at once, so that its sound can finish.
    EXPECT_NEAR(pickup->position().y, 0.5f - 999, 1e-3f);
  }
}

TEST(OnBoost, GoesOnlyTwoSecondsLaterAndBotsTakeItSilently) {
  PickupWorld t;
  const eng::Ref pickup = t.w.create("boost");
  pickup->add<eng::AudioSource>();
  auto* boost = pickup->add<match::OnBoost>();
  boost->nameBoost = "shield";
  boost->onTriggerEnter(t.bodyOf(t.botPet.gameObject()));
  EXPECT_EQ(t.bot.iShield, 10);
  EXPECT_EQ(fieldtest::playsOf(t.w, "boost"), 0);
  // 19 frames of 0.1 s make 1.9 s, just short of the two seconds. The next frame brings it to 2.01
  // s, and the extra 0.01 keeps float rounding from deciding the result.
  for (int i = 0; i < 19; ++i) t.w.frame(0.1f);
  EXPECT_TRUE(pickup.get()) << "kept alive while its sound plays";
  t.w.frame(0.11f);
  EXPECT_FALSE(pickup.get());
}

TEST(OnBoost, OrphanPetsAndUntaggedObjectsPassThrough) {
  PickupWorld t;
  const eng::Ref pickup = t.w.create("boost");
  pickup->setPosition({1, 2, 3});
  auto* boost = pickup->add<match::OnBoost>();
  boost->nameBoost = "speedUp";
  t.pet.Hero = {};
  boost->onTriggerEnter(t.bodyOf(t.pet.gameObject()));
  t.bot.gameObject().setTag("Untagged");
  boost->onTriggerEnter(t.bodyOf(t.bot.gameObject()));
  // A taken boost would have dropped by 999, so the unchanged position shows that neither visitor
  // took it.
  EXPECT_EQ(pickup->position(), eng::Vec3(1, 2, 3));
  EXPECT_EQ(t.bot.iSpeed, 0);
}

}  // namespace
