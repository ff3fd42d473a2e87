// Garden beds grow produce when seen and regrow it only after more than 10 s out of view.
#include "match/gradka.h"

#include <gtest/gtest.h>

#include <set>

#include "field_test_support.h"
#include "platform/drawables.h"

namespace {

// Takes one garden bed through being seen and unseen by calling its visibility callbacks directly,
// with no camera. The BedWorld constructor ends with a zero-length frame, so tests start with a
// bed that is set up and still bare. unseenFor() hides the bed, lets time pass in half-second
// frames and shows it again, so any regrowth falls in its last step.
struct BedWorld {
  eng::World w;
  eng::Ref bed = w.create("gradkaEmpty (0)");
  eng::Ref holder;
  match::Gradka* gradka = nullptr;

  BedWorld() {
    bed->setPosition({4, 0, 4});
    w.create("soil", bed);
    holder = w.create("holder", bed);
    holder->add<eng::MeshRenderer>();
    gradka = bed->add<match::Gradka>();
    // The fourth template is a trap: arrangements come from the first three entries, and the tests
    // would show this name if the choice went further.
    for (const char* kind : {"carrots", "cabbages", "pumpkins", "never used"}) {
      const eng::Ref produce = w.createTemplate(kind);
      gradka->food.push_back(produce);
    }
    w.frame(0);  // set-up before the first frame
  }
  eng::GameObject* produce() const {
    const auto& c = holder->children();
    return c.empty() ? nullptr : c.front().get();
  }
  void unseenFor(float seconds) {
    gradka->onInvisible();
    fieldtest::runFor(w, seconds, 0.5f);
    gradka->onVisible();
  }
};

TEST(Gradka, SetUpHidesTheHolderAndGrowsOnceWhenSeen) {
  BedWorld t;
  EXPECT_TRUE(t.gradka->grad == t.holder) << "the last child holds the produce";
  EXPECT_FALSE(t.holder->get<eng::MeshRenderer>()->enabled());
  EXPECT_TRUE(t.gradka->cleared);
  t.gradka->onVisible();
  ASSERT_NE(t.produce(), nullptr);
  EXPECT_NE(t.produce()->name(), "never used");
  EXPECT_EQ(t.produce()->position(), eng::Vec3(4, 0, 4));
  t.gradka->onVisible();
  EXPECT_EQ(t.holder->children().size(), 1u);
}

TEST(Gradka, KeepsProduceWithin10SecondsAndRegrowsAfter) {
  BedWorld t;
  t.gradka->onVisible();
  const eng::Ref first = t.holder->children().front();
  t.unseenFor(9);
  EXPECT_TRUE(t.holder->children().front() == first);
  // With the 9 s before it the bed has been unseen for 19 s in total, yet the produce stays: being
  // seen starts the count afresh. Steps of 0.5 add up to exactly 10 in floating point, so this
  // does hit the limit itself.
  t.unseenFor(10);
  EXPECT_TRUE(t.holder->children().front() == first) << "exactly 10 s is not more than 10";
  t.unseenFor(10.5f);
  // Lets the removal of the old produce finish, so that the count sees only the new one.
  t.w.frame(0);
  ASSERT_EQ(t.holder->children().size(), 1u);
  EXPECT_FALSE(t.holder->children().front() == first);
  EXPECT_FALSE(first.get());
}

TEST(Gradka, ClearsUnseenEvenWhenEatenBareAndGrowsOnlyOnTheNextSighting) {
  BedWorld t;
  t.gradka->onVisible();
  t.w.destroy(t.holder->children().front());  // all eaten
  t.gradka->onInvisible();
  fieldtest::runFor(t.w, 11, 0.5f);
  EXPECT_TRUE(t.gradka->cleared);
  EXPECT_FALSE(t.gradka->startTimer);
  EXPECT_EQ(t.produce(), nullptr);
  t.gradka->onVisible();
  EXPECT_NE(t.produce(), nullptr);
}

TEST(Gradka, ArrangementsComeInThreeKindsAndFourTurns) {
  BedWorld t;
  std::set<std::pair<std::string, int>> seen;
  // Twelve combinations in 120 rounds: with even odds, the chance of missing any is well below one
  // in a thousand.
  for (int i = 0; i < 120; ++i) {
    t.gradka->onVisible();
    const eng::GameObject* p = t.produce();
    // Rounding absorbs small errors in the angle, and the remainder turns a full 360 degrees into
    // 0.
    const int quarter = int(std::lround(p->localEulerAngles().y / 90)) % 4;
    seen.insert({p->name(), quarter});
    t.unseenFor(10.5f);
    t.w.frame(0);
  }
  EXPECT_EQ(seen.size(), 12u);
}

}  // namespace
