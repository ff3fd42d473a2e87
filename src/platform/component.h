#pragma once
// Anything attached to a scene object: behaviours, renderers, colliders, audio sources.
#include <cstdint>
#include <memory>

#include "platform/ref.h"

namespace eng {

class GameObject;
class World;

class Behaviour;

// The classes the per-contact passes look for among an object's members, told by a field set
// once: a cast per member walks class trees and compares type names.
enum class ComponentKind : uint8_t { Other, Behaviour, Collider, Rigidbody };

class Component {
 public:
  Component() = default;
  // A copy belongs to no object until attached.
  Component(const Component& o) : enabled_(o.enabled_), kind_(o.kind_) {}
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
  ComponentKind componentKind() const { return kind_; }

 protected:
  explicit Component(ComponentKind kind) : kind_(kind) {}
  virtual void enabledChanged() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;  // removal asked for; taken off at the end of the frame
  ComponentKind kind_ = ComponentKind::Other;
};

}  // namespace eng
