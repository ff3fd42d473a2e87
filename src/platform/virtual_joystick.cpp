#include "platform/virtual_joystick.h"

#include "platform/drawables.h"
#include "platform/world.h"

namespace eng {

void VirtualJoystick::place(Vec2 basePos, Vec2 offset) {
  if (GameObject* b = base.get()) b->setPosition(Vec3(basePos, 0));
  if (GameObject* s = stick.get()) s->setPosition(Vec3(basePos + offset, 0));
  world().input.axes["Horizontal"] = offset.x / reach;
  world().input.axes["Vertical"] = offset.y / reach;
}

void VirtualJoystick::onFrame() {
  Input& in = world().input;
  // A paused game takes no steering, and its panels and offers own the screen meanwhile.
  const bool paused = world().time.timeScale == 0;
  for (const Ref& part : {base, stick})
    if (GameObject* o = part.get())
      if (auto* circle = o->get<ScreenCircle>()) circle->setEnabled(!paused);
  GameObject* b = base.get();
  const Vec2 resting = rest * world().screenSize;
  const Vec2 basePos = b ? Vec2(b->position()) : resting;
  if (in.pointerDown) dragging = true;
  if (!in.pointerHeld) dragging = false;

  if (glm::length(in.keyAxes) > 0) {
    Vec2 dir = in.keyAxes;
    if (glm::length(dir) > 1) dir = glm::normalize(dir);
    place(dragging ? basePos : resting, dir * reach);
  } else if (dragging) {
    const Vec2 from = in.pointerDown ? in.pointer : basePos;
    Vec2 offset = in.pointer - from;
    if (glm::length(offset) > reach) offset = glm::normalize(offset) * reach;
    place(from, offset);
  } else {
    // Back under the thumb's resting place: left where it was let go, it would cover the field.
    place(resting, Vec2(0));
  }
}

}  // namespace eng
