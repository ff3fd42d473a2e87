#pragma once
// A scene object: name, tag, layer, active flag, place in the hierarchy, transform and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/message_name.h"
#include "platform/value.h"

namespace eng {

enum class Space { Self, World };

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  int layer = 0;                   // 0..31, see the physics collision matrix
  bool dontDestroyOnLoad = false;  // survives scene loads (roots only)

  World& world() const { return *world_; }
  Ref ref() const { return self_; }
  bool isTemplate() const { return template_; }  // templates never run, draw or collide

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(const std::string& tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  // Hierarchy.
  Ref parent() const { return parent_ ? parent_->self_ : Ref{}; }
  // The parent itself, for walks up the hierarchy: no handle made and resolved at each step.
  GameObject* parentObject() const { return parent_; }
  const std::vector<Ref>& children() const { return children_; }
  Ref findChild(const std::string& name) const;  // direct child, active or not
  // Re-parents; with keepWorld the world placement stays, else the local one does.
  void setParent(Ref parent, bool keepWorld = true);
  void detach() { setParent(Ref{}, true); }

  // Transform, local to the parent.
  Vec3 localPosition() const { return localPos_; }
  Quat localRotation() const { return localRot_; }
  Vec3 localScale() const { return localScale_; }
  // The setters a crowd calls thousands of times a frame are inline down to the work they do:
  // a vector handed across a call went through memory in pieces the next wide read waited on.
  void setLocalPosition(Vec3 p) {
    if (p == localPos_) return markTransformKept();
    moveOffset(p);
  }
  void setLocalRotation(Quat q) {
    if (!storeLocalRotation(q)) return markTransformKept();
    markTransformChanged();
  }
  void setLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return toEuler(localRot_); }
  void setLocalEulerAngles(Vec3 e) { setLocalRotation(fromEuler(e)); }

  // Transform in the world.
  Vec3 position() const {
    refreshWorld();
    return Vec3(worldMatrix_[3]);
  }
  Quat rotation() const {
    refreshWorld();
    if (rotationDirty_) workOutRotation();
    return worldRotation_;
  }
  Vec3 lossyScale() const {
    refreshWorld();
    return worldScale_;
  }
  void setPosition(Vec3 p) {
    if (!placedDirectly()) return setPositionUnder(p);
    setLocalPosition(p);
  }
  void setRotation(Quat q) {
    if (!placedDirectly()) return setRotationUnder(q);
    setLocalRotation(q);
  }
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(Vec3 e) { setRotation(fromEuler(e)); }
  Mat4 localToWorld() const {
    refreshWorld();
    return worldMatrix_;
  }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  void translate(Vec3 delta, Space space = Space::Self) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
  }
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void lookAt(Vec3 target, Vec3 up = kUp);
  // Turns toward a world orientation by at most maxDegrees.
  void rotateTowards(Quat target, float maxDegrees);
  // No parent, or one placed at the identity: world and local terms are the same.
  bool placedDirectly() const {
    const GameObject* p = parent_;
    return !p || (p->refreshWorld(), p->worldIdentity_);
  }
  // Bumped on every transform change of this object (not of its parents).
  uint32_t transformVersion() const { return transformVersion_; }
  // Bumped whenever the world placement is worked out anew, for a change here or above: what
  // is derived from the placement stays good while this reads the same.
  uint32_t placementVersion() const {
    refreshWorld();
    return placementVersion_;
  }

  // Components.
  template <class T, class... Args>
  T* add(Args&&... args);
  template <class T>
  T* get() const;
  template <class T>
  std::vector<T*> getAll() const;
  template <class T>
  T* getInChildren(bool includeInactive = false) const;  // this object first, then depth first
  // Removes a component at the end of the frame.
  void remove(Component* c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Named message: runs the handler of that name on every behaviour here; no handler, no effect.
  void send(Message message, const Value& arg = {});

 private:
  friend class World;
  GameObject(World& w, Ref self, std::string name, bool isTemplate);
  using CopyFn = std::unique_ptr<Component> (*)(const Component&);
  Component* attach(std::unique_ptr<Component> c, CopyFn copy);
  void markTransformChanged();
  // For a setter handed the value it holds: the version counts the call, the placement stays.
  void markTransformKept() { ++transformVersion_; }
  void moveOffset(Vec3 local);  // to a new local position
  void invalidateChildren();
  // The child joins or leaves both lists of children.
  void addChild(GameObject& child);
  void dropChild(GameObject& child);
  void invalidateWorld();
  // Inline, as most asks find the placement worked out already.
  void refreshWorld() const {
    if (worldDirty_) workOutWorld();
  }
  void workOutWorld() const;
  void workOutRotation() const;
  // Placed exactly where its parent is (a pet's body and backpack): the parent's placement serves.
  bool atParentOrigin() const {
    return localPos_ == Vec3(0) && localRot_ == Quat(1, 0, 0, 0) && localScale_ == Vec3(1);
  }
  void setPositionUnder(Vec3 p);  // in the parent's terms
  void setRotationUnder(Quat q);
  // Keeps the normalised form of q as the local rotation, reporting whether it changed.
  // Equal quaternions normalise to equal ones, so the square root is taken only for a new value.
  bool storeLocalRotation(Quat q) { return q != askedRotation_ && storeNewRotation(q); }
  bool storeNewRotation(Quat q);
  const Mat4& worldToLocal() const;
  void refreshActiveInHierarchy(bool parentActive);

  // What the frame passes read of thousands of objects comes first, together: activity and
  // the placement, which the visibility pass reaches for each renderer. The rest follows.
  bool template_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;  // destruction flushed or queued; see World
  // The world placement, worked out when asked for after a change here or above.
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  // The world rotation waits until asked for: drawn parts never ask, and it costs a square root.
  mutable bool rotationDirty_ = true;
  // The placement is exactly the identity (a container at the origin): children skip the sums.
  mutable bool worldIdentity_ = false;
  // Some child holds a worked-out placement. While none does, a change here has no child to
  // reach: pets are moved several times a frame and their parts are placed once.
  mutable bool childPlaced_ = false;
  mutable uint32_t placementVersion_ = 0;
  uint32_t transformVersion_ = 0;
  // Held directly, as every placement asks for it: a parent outlives its children, which are
  // destroyed before it.
  GameObject* parent_ = nullptr;
  mutable Mat4 worldMatrix_{1};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1};
  Vec3 localPos_{0};
  Quat localRot_{1, 0, 0, 0};
  // What the local rotation was last set from: normalising it gives localRot_, so a setter
  // handed it again (a pet taking its leader's turn each frame) skips the square root.
  Quat askedRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  World* world_;
  Ref self_;
  std::vector<Ref> children_;
  // The same children held directly, for the walks of every move: a child leaves both lists
  // when it is destroyed, before it is gone.
  std::vector<GameObject*> childObjects_;
  mutable Mat4 worldInverse_{1};  // of worldMatrix_, worked out when a child is placed in world terms
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<CopyFn> copiers_;  // one per component, used when the object is copied
};

inline bool Component::isOnActiveObject() const {
  return !removed_ && owner_ && owner_->activeInHierarchy() && !owner_->isTemplate();
}

inline bool Component::isActiveAndEnabled() const { return enabled_ && isOnActiveObject(); }

template <class T, class... Args>
T* GameObject::add(Args&&... args) {
  static_assert(std::is_copy_constructible_v<T>, "components are copied with their templates");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  CopyFn copy = [](const Component& from) -> std::unique_ptr<Component> {
    return std::make_unique<T>(static_cast<const T&>(from));
  };
  return static_cast<T*>(attach(std::move(c), copy));
}

template <class T>
T* GameObject::get() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = get<T>()) return t;
  for (const Ref& child : children_)
    if (GameObject* o = child.get())
      if (T* t = o->getInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace eng
