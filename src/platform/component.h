#pragma once
// Anything attached to a scene object: behaviours, renderers, colliders, audio sources.
#include <memory>

#include "platform/ref.h"

namespace eng {

class GameObject;
class World;

class Behaviour;

class Component {
 public:
  Component() = default;
  Component(const Component& o) : enabled_(o.enabled_) {}  // a copy belongs to no object until attached
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Ref ref() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy. Both inline in game_object.h:
  // the frame passes ask them of every member.
  bool isActiveAndEnabled() const;
  // On an object that is active in the hierarchy, enabled or not (contacts and visibility reach
  // disabled behaviours, so a dormant behaviour can wake up on them).
  bool isOnActiveObject() const;

 protected:
  virtual void enabledChanged() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;  // removal asked for; taken off at the end of the frame
};

}  // namespace eng
