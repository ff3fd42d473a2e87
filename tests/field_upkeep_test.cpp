// Scenery generators, far-object removal, decoration randomiser and spinners.
#include <gtest/gtest.h>

#include "field_test_support.h"
#include "match/destroy_far.h"
#include "match/generate_evnironment.h"
#include "match/grass_dirt_scale.h"
#include "match/rotate.h"
#include "platform/physics.h"

namespace {

// Checks the timed upkeep of the scenery by stepping frames by hand and counting what is left in
// the world. GeneratorWorld holds one generator at a spot, its templates and a blocker; its
// frame() first runs the world's frame and then, for an occupied spot, calls onTriggerStay()
// itself, so the generator hears of the blocker after its own step. FarWorld pairs a hero with one
// removable piece. The tests of GrassDirtScale and Rotate build plain worlds of their own.
struct GeneratorWorld {
  eng::World w;
  eng::Ref spot = w.create("spot");
  match::GenerateEvnironment* gen = spot->add<match::GenerateEvnironment>();
  eng::Ref blocker = w.create("blocker");

  explicit GeneratorWorld(int templates = 3, float interval = 0) {
    spot->setPosition({5, 0, 5});
    gen->timerGenerate = interval;
    for (int i = 0; i < templates; ++i) gen->Objects.push_back(w.createTemplate("piece" + std::to_string(i)));
    blocker->add<eng::Collider>();
  }
  int pieces() const {
    int n = 0;
    // A prefix match, since the templates are called piece0, piece1 and so on. The templates
    // themselves are not counted, as the zero counts before the first generation show.
    for (const eng::Ref& r : w.findAllWithTag("Untagged")) n += r->name().rfind("piece", 0) == 0;
    return n;
  }
  void frame(bool occupied) {
    w.frame(0.1f);
    if (occupied) gen->onTriggerStay(*blocker->get<eng::Collider>());
  }
};

TEST(GenerateEvnironment, GeneratesOnEverySecondCheckWhileTheSpotStaysClear) {
  GeneratorWorld t;
  t.frame(false);
  EXPECT_EQ(t.gen->timerGenerate, 0.7f) << "0 means 0.7 s";
  EXPECT_TRUE(t.gen->doit) << "the first frame checks at once and arms the spot";
  EXPECT_EQ(t.pieces(), 0);
  // Six frames bring the interval to 0.6 s, still short of 0.7.
  for (int i = 0; i < 6; ++i) t.frame(false);
  EXPECT_EQ(t.pieces(), 0) << "no check within the interval";
  // Two frames, because seven steps of 0.1f land so close to 0.7f that rounding decides; the
  // eighth passes it either way.
  t.frame(false);
  t.frame(false);
  ASSERT_EQ(t.pieces(), 1);
  for (const eng::Ref& r : t.w.findAllWithTag("Untagged")) {
    if (r->name().rfind("piece", 0) == 0) {
      EXPECT_EQ(r->position(), eng::Vec3(5, 2, 5));
    }
  }
  // Eight frames are 0.8 s, room for one check of the 0.7 s interval but not for two.
  for (int i = 0; i < 8; ++i) t.frame(false);
  EXPECT_EQ(t.pieces(), 1) << "the next check only re-arms";
  for (int i = 0; i < 8; ++i) t.frame(false);
  EXPECT_EQ(t.pieces(), 2);
}

TEST(GenerateEvnironment, OccupiedSpotNeverGeneratesAndClearedOneDoesByTheSecondCheck) {
  GeneratorWorld t(3, 1);
  for (int i = 0; i < 60; ++i) t.frame(true);
  EXPECT_EQ(t.pieces(), 0);
  int framesToPiece = 0;
  while (t.pieces() == 0 && framesToPiece < 100) {
    t.frame(false);
    ++framesToPiece;
  }
  EXPECT_EQ(t.pieces(), 1);
  // Two intervals of 1 s are 20 frames of 0.1 s; the other two allow for rounding.
  EXPECT_LE(framesToPiece, 22) << "at most two whole intervals after the spot clears";
}

TEST(GenerateEvnironment, CommonEntryOddsAndASingleTemplate) {
  for (const auto& [mini, share] : {std::pair{false, 0.5}, std::pair{true, 0.2}}) {
    // With four templates an even draw would give piece0 a share of 0.25, which lies outside both
    // expected ranges.
    GeneratorWorld t(4);
    t.gen->miniEnv = mini;
    int common = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      t.gen->Generate();
      t.w.frame(0);
      for (const eng::Ref& r : t.w.findAllWithTag("Untagged"))
        if (r->name().rfind("piece", 0) == 0) {
          common += r->name() == "piece0";
          // Removed once counted, or the following rounds would count it again.
          t.w.destroy(r);
        }
    }
    // For a share of 0.5 the standard deviation over 4000 draws is about 0.008, so 0.03 leaves
    // nearly four of them.
    EXPECT_NEAR(double(common) / n, share, 0.03) << (mini ? "miniEnv" : "default");
  }
  GeneratorWorld single(1);
  for (int i = 0; i < 20; ++i) single.gen->Generate();
  EXPECT_EQ(single.pieces(), 20) << "a lone template is always the one used";
}

struct FarWorld {
  eng::World w;
  eng::Ref hero = w.create("Hero");
  eng::Ref piece = w.create("hay");
  match::DestroyFar* far = piece->add<match::DestroyFar>();
};

// Nothing spawns before the player's first tap: the spot's checks start with the clock.
TEST(GenerateEvnironment, WaitsForThePlayersFirstTap) {
  GeneratorWorld t;
  // A "Hero" whose StartedGame is still false is what holds the checks back; the tests above have
  // no hero and generate freely.
  match::Controll& hero = fieldtest::makeLeader(t.w, "Hero", {5, 0, 8}, false);
  for (int i = 0; i < 30; ++i) t.frame(false);
  EXPECT_EQ(t.pieces(), 0);
  hero.StartedGame = true;
  for (int i = 0; i < 9; ++i) t.frame(false);
  EXPECT_EQ(t.pieces(), 1) << "checked at once, armed, and made at the next check";
}

// A piece the far-object removal would take at its first check is not made; one it keeps is.
TEST(GenerateEvnironment, MakesNoPieceTheFarRemovalWouldTake) {
  GeneratorWorld t(1);
  t.gen->Objects[0]->add<match::DestroyFar>();
  const eng::Ref hero = t.w.create("Hero");
  // The two distances, 40.5 and then 39.5, lie on either side of DestroyFar's limit of 40.
  // Measured from the piece's starting height of 2, the nearer one is still only about 39.55.
  hero->setPosition({5, 0, 5 + 40.5f});
  for (int i = 0; i < 30; ++i) t.frame(false);
  EXPECT_EQ(t.pieces(), 0);
  hero->setPosition({5, 0, 5 + 39.5f});
  for (int i = 0; i < 20; ++i) t.frame(false);
  EXPECT_GT(t.pieces(), 0);
}

TEST(DestroyFar, RemovesOnlyBeyond40AtItsFiveSecondChecks) {
  for (const auto& [distance, stays] : {std::pair{40.0f, true}, std::pair{40.01f, false}}) {
    FarWorld t;
    t.piece->setPosition({distance, 0, 0});
    t.w.frame(0);
    EXPECT_GE(t.far->timer, 0);
    EXPECT_LE(t.far->timer, 3.17f);
    // The timer starts at a varying value up to 3.17, so it is set by hand: 4.9 + 0.05 stays below
    // 5 and the next 0.1 passes it.
    t.far->timer = 4.9f;
    t.w.frame(0.05f);
    EXPECT_TRUE(t.piece.get()) << "no check before 5 s";
    t.w.frame(0.1f);
    EXPECT_EQ(bool(t.piece.get()), stays) << distance;
  }
}

TEST(DestroyFar, TurnsToADiagonalAndStaysWithoutThePlayer) {
  FarWorld t;
  t.w.destroy(t.hero);
  t.piece->setPosition({500, 0, 0});
  t.w.frame(0);
  const float y = t.piece->eulerAngles().y;
  // Zero on a diagonal (45, 135, 225, 315). Adding 360 keeps the operand positive, and an angle a
  // hair below a diagonal gives nearly 90, hence the two-sided check.
  const float offQuarter = std::fmod(y + 360 - 45, 90.0f);
  EXPECT_TRUE(offQuarter < 0.01f || offQuarter > 89.99f) << y;
  for (int i = 0; i < 100; ++i) t.w.frame(0.1f);
  EXPECT_TRUE(t.piece.get());
}

TEST(GrassDirtScale, TurnsScalesAndLaysFlat) {
  eng::World w;
  for (int i = 0; i < 50; ++i) {
    const eng::Ref tuft = w.create("tuft");
    tuft->setPosition({3, 7, -2});
    tuft->setLocalScale(eng::Vec3(2));
    tuft->add<match::GrassDirtScale>();
    w.frame(0);
    const eng::Vec3 s = tuft->localScale();
    // The tuft starts at scale 2, so 1.6 to 2.6 means a factor between 0.8 and 1.3, the same on
    // the three axes.
    EXPECT_GE(s.x, 1.6f);
    EXPECT_LE(s.x, 2.6f);
    EXPECT_FLOAT_EQ(s.x, s.y);
    EXPECT_FLOAT_EQ(s.x, s.z);
    EXPECT_EQ(tuft->position(), eng::Vec3(3, 0.05f, -2));
    EXPECT_LT(tuft->eulerAngles().y, 350);
  }
}

TEST(Rotate, SpinsAtItsRate) {
  eng::World w;
  const eng::Ref blades = w.create("blades");
  blades->add<match::Rotate>()->RotVector3 = {0, 90, 0};
  w.frame(0);
  for (int i = 0; i < 10; ++i) w.frame(0.1f);
  EXPECT_NEAR(blades->eulerAngles().y, 90, 0.01f);
}

}  // namespace
