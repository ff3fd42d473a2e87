// The field's fixtures as the match scene gets them.
#include "content/field_fixtures.h"

#include <gtest/gtest.h>

#include "field_test_support.h"
#include "match/destroy_far.h"
#include "match/farmer.h"
#include "match/gradka.h"
#include "match/match_assets.h"
#include "match/on_boost.h"
#include "platform/camera.h"
#include "platform/physics.h"

namespace {

// Builds the field's beds, boost pickups and farmers into a nearly bare world, checks how they are
// wired, then runs frames to see them react to the camera and to time. The hero and the camera are
// members initialised before the constructor body, so they exist when buildFieldFixtures() runs,
// which gets nothing but the world. Each test makes its own FieldWorld, so moving the camera or
// the hero in one has no effect on another.
struct FieldWorld {
  eng::World w;
  eng::Ref hero = w.create("Hero");
  eng::Ref camera = w.create("Main Camera");
  match::MatchAssets* assets = nullptr;
  content::FieldFixtures fixtures;

  FieldWorld() {
    camera->add<eng::Camera>();
    camera->setPosition({0, 500, 0});  // looking away from the field until a test aims it
    const eng::Ref system = w.create("_MainSystem");
    // Has to exist before the build: the first test expects the build itself to leave the boost
    // pickups in this component's BootsPrefabs.
    assets = system->add<match::MatchAssets>();
    fixtures = content::buildFieldFixtures(w);
  }
};

TEST(FieldFixtures, BuildsTheNamedPiecesTheMatchNeeds) {
  FieldWorld t;
  ASSERT_EQ(t.fixtures.beds.size(), 24u);
  for (int k = 0; k < 24; ++k) {
    const eng::Ref bed = t.w.find("gradkaEmpty (" + std::to_string(k) + ")");
    ASSERT_TRUE(bed) << k;
    EXPECT_GE(bed->get<match::Gradka>()->food.size(), 3u);
  }
  ASSERT_EQ(t.fixtures.boostPickups.size(), 3u);
  std::vector<std::string> kinds;
  for (const eng::Ref& p : t.fixtures.boostPickups) {
    kinds.push_back(p->get<match::OnBoost>()->nameBoost);
    EXPECT_TRUE(p->get<match::DestroyFar>()) << "a boost far from the player goes as scenery does";
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"speedUp", "shield", "crowd"}));
  EXPECT_EQ(t.assets->BootsPrefabs, t.fixtures.boostPickups);
  for (const eng::Ref& f : t.fixtures.farmers) {
    EXPECT_TRUE(f->get<match::Farmer>()->Hero == t.hero);
    EXPECT_FALSE(f->get<match::Farmer>()->enabled()) << "dormant until seen";
  }
}

TEST(FieldFixtures, ABedInViewGrowsFoodAndAFarmerInViewWakes) {
  FieldWorld t;
  const eng::Ref bed = t.fixtures.beds.front();
  const eng::Ref farmer = t.fixtures.farmers.front();
  // The set-up runs here with the camera still turned away, so the bed must come out bare and the
  // food counted below can only come from aiming the camera.
  t.w.frame(0.1f);
  EXPECT_TRUE(bed->get<match::Gradka>()->cleared);
  t.camera->setPosition(bed->position() + eng::Vec3(0, 6, -6));
  t.camera->lookAt(bed->position());
  t.w.frame(0.1f);
  const eng::GameObject* holder = bed->get<match::Gradka>()->grad.get();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->children().size(), 1u);
  int food = 0;
  for (const eng::Ref& piece : holder->children().front()->children()) food += piece->compareTag("Food");
  EXPECT_GE(food, 3);

  t.camera->setPosition(farmer->position() + eng::Vec3(0, 6, -6));
  t.camera->lookAt(farmer->position());
  t.w.frame(0.1f);
  EXPECT_TRUE(farmer->get<match::Farmer>()->enabled());
}

TEST(FieldFixtures, AGeneratedPieceKeepsItsSpotOccupied) {
  FieldWorld t;
  const eng::Ref ground = t.w.create("Ground");
  ground->setLocalScale({120, 1, 120});
  ground->add<eng::Collider>()->center = {0, -0.5f, 0};
  const eng::Ref spot = t.w.find("envSpot");
  t.hero->setPosition(spot->position());  // near the player nothing is removed
  // Long enough for the piece to be made and to land, and for DestroyFar's five-second check to
  // come round at least once.
  fieldtest::runFor(t.w, 12, 1 / 30.0f);
  int pieces = 0;
  for (const eng::Ref& r : t.w.findAllWithTag("Untagged"))
    if (r->get<match::DestroyFar>() && glm::distance(r->position(), spot->position()) < 3) {
      ++pieces;
      EXPECT_NEAR(r->position().y, 0, 0.1f) << "dropped onto the ground";
    }
  // A second piece would mean that the first, lying in the spot, did not hold back the generator's
  // later checks.
  EXPECT_EQ(pieces, 1);
}

}  // namespace
