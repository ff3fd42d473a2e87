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

}  // namespace
