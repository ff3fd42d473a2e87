/*
 * Plays one press by changing the button's local scale: onCreate squashes it, onFrame grows it
 * past the rest size and back, and finish removes the component. A running effect must be ended
 * before a new one is added, since the new one takes the scale it finds as its rest size.
 */
#include "match_flow/button_click_effect.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace match_flow {

void ButtonClickEffect::onCreate() {
  go = true;
  startedPos = gameObject().localScale();
  start_x = startedPos.x;
  gameObject().setLocalScale(startedPos * kSquash);
  speed = 1.5f;
}

void ButtonClickEffect::onFrame() {
  if (!go) return;
  const float dt = world().time.deltaTime;
  timer += dt;
  const float x = gameObject().localScale().x;
  // At a rest scale of 1, growing from 0.8 to 1.1 takes 0.2 seconds and settling back about 0.07.
  const float d = dt * speed;
  if (step == 0) {
    gameObject().setLocalScale(eng::Vec3(x + d));
    if (x + d > start_x * kOvershoot) {
      gameObject().setLocalScale(eng::Vec3(start_x * kOvershoot));
      step = 1;
    }
    return;
  }
  gameObject().setLocalScale(eng::Vec3(x - d));
  if (x - d < start_x) {
    gameObject().setLocalScale(eng::Vec3(start_x));
    finish();
  }
}

void ButtonClickEffect::StartPos() {
  gameObject().setLocalScale(startedPos);
  finish();
}

void ButtonClickEffect::finish() {
  go = false;
  gameObject().remove(this);
}

void restartClickEffect(eng::GameObject& button) {
  if (auto* running = button.get<ButtonClickEffect>()) running->StartPos();
  button.add<ButtonClickEffect>();
}

}  // namespace match_flow
