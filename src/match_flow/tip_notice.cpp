/*
 * The notice hides by moving 999 units up instead of being deactivated, and Play moves it back and
 * starts the countdown that onFrame runs.
 */
#include "match_flow/tip_notice.h"

#include "platform/world.h"

namespace match_flow {

void TipNotice::onCreate() {
  shownAt = gameObject().localPosition();
  gameObject().setLocalPosition(shownAt + eng::Vec3(0, kHiddenHeight, 0));
}

void TipNotice::Play() {
  // Playing again while shown restarts the full time.
  timer = showSeconds;
  gameObject().setLocalPosition(shownAt);
}

void TipNotice::onFrame() {
  if (timer <= 0) return;
  timer -= world().time.unscaledDeltaTime;
  if (timer <= 0) gameObject().setLocalPosition(shownAt + eng::Vec3(0, kHiddenHeight, 0));
}

}  // namespace match_flow
