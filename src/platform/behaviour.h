#pragma once
// Game logic attached to a scene object. Override the callbacks you need.
//
// Frame order: input, fixed steps (onFixedStep, physics, onContact / onTrigger*), onFrame,
// timers, onAfterFrame, visibility (onVisible / onInvisible), drawing, end-of-frame
// destruction and scene loads. Inactive objects and disabled behaviours get no frame calls;
// visibility changes reach disabled behaviours too.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Collider;

struct Contact {
  Ref other;                     // the object whose body touched ours
  Collider* collider = nullptr;  // the touched collider (on the other object)
  Vec3 point{0};
};

class Behaviour : public Component {
 public:
  Behaviour() : Component(ComponentKind::Behaviour) {}
  Behaviour(const Behaviour& o) : Component(o) {}  // a copy starts its own life: not created, not started
  virtual void onCreate() {}  // when the object first becomes active (during the copy call)
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}  // once, before the first fixed step or frame
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onFixedStep() {}
  virtual void onContact(const Contact&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onVisible() {}    // a renderer on this object became visible to a camera
  virtual void onInvisible() {}  // ... and is now visible to none
  virtual void onDestroy() {}

 protected:
  void enabledChanged() override;

 private:
  friend class World;
  friend class GameObject;
  bool created_ = false;
  bool started_ = false;
  // onEnable delivered without a matching onDisable: enabled, on an active object, not removed.
  // The frame loop reads this instead of walking to the object.
  bool enableNotified_ = false;
  size_t slot_ = SIZE_MAX;  // place in the world's behaviour list
};

}  // namespace eng
