// The match scene "game" as it is built: its named objects, templates and the leaders' set-up.
#include <gtest/gtest.h>

#include <set>

#include "content/field_settings.h"
#include "content/scenes.h"
#include "match/controll.h"
#include "match/minion.h"
#include "match/skin_collector.h"
#include "platform/drawables.h"
#include "platform/physics.h"

namespace {

// Loads the whole "game" scene afresh for each test and checks what it holds. SetUp seeds the
// world's random numbers before loading, so each test meets the same draws, and then runs one
// zero-length frame, which lets set-up happen without time passing. The tests read that state as
// it stands, except the last, which goes on with frames of kFrame seconds until the leaders' pools
// are full.
constexpr float kFrame = 1.0f / 60.0f;

struct GameScene : testing::Test {
  eng::World w;
  void SetUp() override {
    w.random.setSeed(11);
    content::registerScenes(w);
    w.loadScene("game");
    w.frame(0);
  }
  std::vector<match::Controll*> leaders() const {
    std::vector<match::Controll*> out;
    // A name that is not found is left out without a word, so the first test checks the count of
    // ten; loops over leaders() alone would not notice a missing one.
    for (const char* name : {"Hero", "1Bot", "2Bot", "3Bot", "4Bot", "5Bot", "6Bot", "7Bot", "8Bot", "9Bot"})
      if (eng::GameObject* o = w.find(name).get()) out.push_back(o->get<match::Controll>());
    return out;
  }
};

}  // namespace

TEST_F(GameScene, HoldsTheObjectsTheCrowdsLookFor) {
  for (const char* name :
       {"Hero", "_MainSystem", "SkinCollector", "killEffect", "newPetEffect", "textCountPet", "wohoo", "ouch",
        "DefeatSound", "Music", "voice1", "voice11", "Main Camera", "HeroMain"})
    EXPECT_TRUE(w.find(name)) << name;
  EXPECT_EQ(leaders().size(), 10u);
  EXPECT_EQ(w.find("Hero")->tag(), "MainMinion");
}

TEST_F(GameScene, CameraLooksDownAtThePlayersLeader) {
  const eng::GameObject& cam = *w.find("Main Camera");
  const eng::Vec3 toHero = glm::normalize(w.find("Hero")->position() - cam.position());
  // The dot product of two unit vectors is the cosine of the angle between them; 0.999 allows
  // about 2.6 degrees.
  EXPECT_GT(glm::dot(cam.forward(), toHero), 0.999f);
}

TEST_F(GameScene, SkinsAreManyAndEachLooksDifferent) {
  const auto& skins = w.find("SkinCollector")->get<match::SkinCollector>()->skins;
  ASSERT_GE(skins.size(), 45u);
  std::set<std::tuple<float, float, float>> bodies;
  for (const eng::Ref& skin : skins) {
    const eng::Ref cube = skin->findChild("Cube");
    ASSERT_TRUE(cube);
    const auto* look = cube->get<eng::SkinnedMeshRenderer>();
    ASSERT_GE(look->materials.size(), 3u);
    const eng::Color c = look->materials[0]->color;
    const eng::Color pack = look->materials[1]->color;
    // Body and pack colours are added channel by channel, so two skins whose sums match exactly
    // count as one here even if their separate colours differ. A new skin needs a sum of its own.
    bodies.insert({c.r + pack.r, c.g + pack.g, c.b + pack.b});
  }
  EXPECT_EQ(bodies.size(), skins.size());
}

TEST_F(GameScene, PetTemplateIsASmallFrozenBodyWithStillAnimations) {
  const auto* hero = w.find("Hero")->get<match::Controll>();
  const eng::GameObject& pet = *hero->minionPrabaf;
  EXPECT_TRUE(pet.isTemplate());
  // A pet carries this tag only once it is old enough, so the template must not hand it to new
  // copies.
  EXPECT_NE(pet.tag(), "Minion");
  EXPECT_EQ(pet.get<eng::Rigidbody>()->mass, 0.1f);
  EXPECT_TRUE(pet.get<eng::Rigidbody>()->freezeRotation);
  EXPECT_EQ(pet.get<eng::Collider>()->shape, eng::ColliderShape::Sphere);
  const auto* m = pet.get<match::Minion>();
  EXPECT_EQ(m->body->get<eng::MeshRenderer>()->materials.size(), 2u);
  EXPECT_EQ(m->backpack->get<eng::MeshRenderer>()->materials.size(), 1u);
  EXPECT_FALSE(m->body->get<eng::Animation>()->enabled());
  EXPECT_FALSE(m->backpack->get<eng::Animation>()->enabled());
  EXPECT_TRUE(m->shieldEffect);
}

TEST_F(GameScene, LeadersTakeTheirOwnSpawnPointsAndFillTheirPools) {
  std::set<std::pair<float, float>> places;
  for (const match::Controll* c : leaders())
    places.insert({c->gameObject().position().x, c->gameObject().position().z});
  // The set drops equal places, so ten entries mean that no two leaders stand on the same point.
  EXPECT_EQ(places.size(), 10u);
  // Counted by tag straight after set-up: the ten points the leaders took must already be out of
  // the count.
  EXPECT_EQ(w.findAllWithTag("Respawn").size(), size_t(content::field::kSpawnPoints - 10));
  // About 1.2 seconds of play, by which time each pool must have reached its full size, one below
  // kMaxMinions.
  for (int i = 0; i < 70; ++i) w.frame(kFrame);
  for (const match::Controll* c : leaders()) {
    EXPECT_EQ(c->allMinions.size(), size_t(content::field::kMaxMinions - 1)) << c->gameObject().name();
    EXPECT_TRUE(c->skinnn) << c->gameObject().name();
  }
  int points = 0;  // the taken points are gone, the free ones wait
  for (int i = 0; i < content::field::kSpawnPoints; ++i)
    points += bool(w.find("Respawn (" + std::to_string(i) + ")"));
  EXPECT_EQ(points, content::field::kSpawnPoints - 10);
  const auto* hero = w.find("Hero")->get<match::Controll>();
  EXPECT_FALSE(hero->CreateMinionUpd);
  int active = 0;
  for (const eng::Ref& p : hero->allMinions) active += p->activeSelf();
  // The pool is filled ahead of need and most of its pets wait inactive; the active ones must
  // match countPet exactly.
  EXPECT_EQ(active, hero->countPet);
}
