#include "match/go_away_coordinate999.h"

#include "platform/world.h"

namespace match {

namespace {
constexpr float kStartSeconds = 0.5f;  // an effect left armed in the scene parks this soon
const eng::Vec3 kParked{999, 999, 999};
}  // namespace

void GoAwayCoordinate999::onCreate() { t = kStartSeconds; }

void GoAwayCoordinate999::GoActive(float ti) {
  t = ti;
  setEnabled(true);
}

void GoAwayCoordinate999::onFrame() {
  t -= world().time.deltaTime;
  if (t >= 0) return;
  eng::GameObject& self = gameObject();
  // Detached first so the parked position is exact, not a round trip through the parent.
  self.detach();
  self.setPosition(kParked);
  setEnabled(false);
}

}  // namespace match
