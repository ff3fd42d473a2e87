// Visibility changes reach behaviours that are switched off, so a dormant one can wake when seen.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace {

class Sleeper : public eng::Behaviour {
 public:
  int seen = 0, unseen = 0;
  void onCreate() override { setEnabled(false); }
  void onVisible() override {
    ++seen;
    setEnabled(true);
  }
  void onInvisible() override { ++unseen; }
};

TEST(Visibility, ReachesDisabledBehavioursToo) {
  eng::World w;
  const eng::Ref camera = w.create("camera");
  camera->add<eng::Camera>();
  const eng::Ref thing = w.create("thing");
  thing->setPosition({0, 0, -5});  // behind the camera
  thing->add<eng::MeshRenderer>();
  auto* sleeper = thing->add<Sleeper>();
  w.frame(0.1f);
  EXPECT_EQ(sleeper->seen, 0);
  thing->setPosition({0, 0, 5});
  w.frame(0.1f);
  EXPECT_EQ(sleeper->seen, 1);
  EXPECT_TRUE(sleeper->enabled());
  sleeper->setEnabled(false);
  thing->setPosition({0, 0, -5});
  w.frame(0.1f);
  EXPECT_EQ(sleeper->unseen, 1);
}

// What a callback does to the renderers after its own counts in the same pass, as each is
// looked at in its turn.
class Mover : public eng::Behaviour {
 public:
  eng::Ref comes, goes;
  void onVisible() override {
    comes->setPosition({0, 0, 5});
    goes->setActive(false);
  }
};

TEST(Visibility, ACallbackMovingLaterRenderersCountsInTheSamePass) {
  eng::World w;
  w.create("camera")->add<eng::Camera>();
  const eng::Ref first = w.create("first"), comes = w.create("comes"), goes = w.create("goes");
  first->setPosition({0, 0, 5});
  comes->setPosition({0, 0, -5});
  goes->setPosition({0, 0, 5});
  first->add<eng::MeshRenderer>();
  auto* came = comes->add<eng::MeshRenderer>();
  auto* gone = goes->add<eng::MeshRenderer>();
  auto* mover = first->add<Mover>();
  mover->comes = comes;
  mover->goes = goes;
  w.frame(0.1f);
  EXPECT_TRUE(came->isVisible());
  EXPECT_FALSE(gone->isVisible());
}

// The same when the first change of a pass comes after renderers that stay as they were, and
// after one that stops counting without a word.
TEST(Visibility, ACallbackAfterStillRenderersStillReachesTheLaterOnes) {
  eng::World w;
  w.create("camera")->add<eng::Camera>();
  const eng::Ref still = w.create("still"), off = w.create("off"), first = w.create("first");
  const eng::Ref comes = w.create("comes"), goes = w.create("goes");
  still->setPosition({0, 0, 5});
  off->setPosition({0, 0, -5});
  first->setPosition({0, 0, -5});
  comes->setPosition({0, 0, -5});
  goes->setPosition({0, 0, 5});
  auto* stays = still->add<eng::MeshRenderer>();
  off->add<eng::MeshRenderer>();
  first->add<eng::MeshRenderer>();
  auto* came = comes->add<eng::MeshRenderer>();
  auto* gone = goes->add<eng::MeshRenderer>();
  w.frame(0.1f);
  ASSERT_TRUE(gone->isVisible());
  auto* mover = first->add<Mover>();
  mover->comes = comes;
  mover->goes = goes;
  off->setActive(false);
  first->setPosition({0, 0, 5});
  w.frame(0.1f);
  EXPECT_TRUE(stays->isVisible());
  EXPECT_TRUE(came->isVisible());
  EXPECT_FALSE(gone->isVisible());
}

}  // namespace
