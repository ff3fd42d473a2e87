/*
 * Resolves a handle through the world whose number it carries and, while that world has a copy
 * map, points it at the copied object; a handle the map lacks keeps its target.
 */
#include "platform/ref.h"

#include <cassert>

#include "platform/world.h"

namespace eng {

void Ref::remap() {
  if (serial_ == 0) return;
  const World* w = World::numbered(world_);
  if (!w || !w->copyMap_) return;
  auto it = w->copyMap_->find(serial_);
  if (it == w->copyMap_->end()) return;
  index_ = it->second.index_;
  serial_ = it->second.serial_;
}

GameObject* Ref::get() const {
  if (serial_ == 0) return nullptr;
  const World* w = World::numbered(world_);
  return w ? w->resolve(*this) : nullptr;
}

GameObject* Ref::operator->() const {
  GameObject* o = get();
  assert(o && "dereferenced a handle to an object that does not exist");
  return o;
}

}  // namespace eng
