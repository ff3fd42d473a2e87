/*
 * Turns a flip of the enabled flag into the virtual enabledChanged call, through which a behaviour
 * tells its world and runs onDisable.
 */
#include "platform/component.h"

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace eng {

Ref Component::ref() const { return owner_->ref(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  enabledChanged();
}

void Behaviour::enabledChanged() {
  // world() goes through owner_, which is null until the component is attached.
  if (!owner_ || removed_) return;
  if (enabled()) {
    if (owner_->activeInHierarchy() && !owner_->isTemplate()) world().behaviourBecameActive(*this);
  } else if (enableNotified_) {
    enableNotified_ = false;
    world().behaviourStateChanged(*this);
    onDisable();
  }
}

}  // namespace eng
