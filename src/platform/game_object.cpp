#include "platform/game_object.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/behaviour.h"
#include "platform/message.h"
#include "platform/world.h"

namespace eng {

GameObject::GameObject(World& w, Ref self, std::string name, bool isTemplate)
    : template_(isTemplate), world_(&w), self_(self), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The new name is in place before the world reindexes, and the old one goes along as the key to
// leave.
void GameObject::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  world_->reindexName(*this, old);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->reindexTag(*this, old);
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // The children depend on this flag alone, so if it stays the same the whole subtree does.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  world_->objectActivityChanged(*this);
  // Walks a copy, so a change to children_ during these calls can't break the loop.
  for (const Ref& c : std::vector<Ref>(children_))
    if (GameObject* child = c.get()) child->refreshActiveInHierarchy(now);
}

Ref GameObject::findChild(const std::string& name) const {
  for (const Ref& c : children_)
    if (GameObject* o = c.get(); o && o->name_ == name) return c;
  return {};
}

void GameObject::setParent(Ref parentRef, bool keepWorld) {
  GameObject* newParent = parentRef.get();
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    assert(p != this && "an object can't become its own descendant");
  assert((!newParent || newParent->template_ == template_) && "templates and live objects don't mix");
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) parent_->dropChild(*this);
  parent_ = newParent;
  if (newParent) newParent->addChild(*this);
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1);
    localScale_ = worldScale / glm::max(ps, Vec3(1e-6f));
  }
  markTransformChanged();
  refreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

void GameObject::markTransformChanged() {
  ++transformVersion_;
  invalidateWorld();
}

// A clean object always has clean ancestors, so a dirty one has only dirty descendants.
void GameObject::invalidateWorld() {
  if (worldDirty_) return;
  worldDirty_ = true;
  inverseDirty_ = true;
  invalidateChildren();
}

void GameObject::invalidateChildren() {
  if (!childPlaced_) return;
  childPlaced_ = false;
  for (GameObject* child : childObjects_) child->invalidateWorld();
}

void GameObject::addChild(GameObject& child) {
  children_.push_back(child.self_);
  childObjects_.push_back(&child);
}

void GameObject::dropChild(GameObject& child) {
  std::erase(children_, child.self_);
  std::erase(childObjects_, &child);
}

namespace {

// Where an offset of a child lands: the last column of parent * translate(p). Always inline:
// called, it handed the column back in two register halves that the caller stored and read
// back whole, the read waiting on the stores.
[[gnu::always_inline]] inline Vec4 offsetIn(const Mat4& parent, Vec3 p) {
  return parent[0] * p.x + parent[1] * p.y + parent[2] * p.z + parent[3];
}

// parent * local for an affine local, term by term as the full 4 x 4 product adds them up, less
// the terms that multiply the zeros of the local matrix's bottom row.
Mat4 affineProduct(const Mat4& parent, const Mat4& local) {
  Mat4 out;
  for (int i = 0; i < 3; ++i)
    out[i] = parent[0] * local[i][0] + parent[1] * local[i][1] + parent[2] * local[i][2];
  out[3] = offsetIn(parent, Vec3(local[3]));
  return out;
}

// translate * rotate * scale written out: the rotation's columns scaled, then the offset.
Mat4 placement(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1);
  return m;
}

}  // namespace

void GameObject::workOutWorld() const {
  const GameObject* p = parent_;
  if (p) {
    p->refreshWorld();
    p->childPlaced_ = true;
  }
  if (!p || p->worldIdentity_) {
    // The sums below with an identity parent come out the same.
    worldMatrix_ = placement(localPos_, localRot_, localScale_);
    worldScale_ = localScale_;
  } else if (atParentOrigin()) {
    // A part at its parent's origin (a pet's body and backpack) takes the parent's placement,
    // column by column: a whole-matrix copy became a slow string move.
    for (int i = 0; i < 4; ++i) worldMatrix_[i] = p->worldMatrix_[i];
    worldScale_ = p->worldScale_;
  } else {
    worldMatrix_ = affineProduct(p->worldMatrix_, placement(localPos_, localRot_, localScale_));
    worldScale_ = p->worldScale_ * localScale_;
  }
  worldDirty_ = false;
  inverseDirty_ = true;
  rotationDirty_ = true;
  ++placementVersion_;
  // The offset first: it rules out nearly every object at once.
  worldIdentity_ = worldMatrix_[3] == Vec4(0, 0, 0, 1) && worldMatrix_ == Mat4(1) && worldScale_ == Vec3(1) &&
                   rotation() == Quat(1, 0, 0, 0);
}

void GameObject::workOutRotation() const {
  const GameObject* p = parent_;
  if (!p)
    worldRotation_ = localRot_;
  else if (p->worldIdentity_)
    worldRotation_ = glm::normalize(localRot_);
  else if (atParentOrigin())
    worldRotation_ = glm::normalize(p->rotation());
  else
    worldRotation_ = glm::normalize(p->rotation() * localRot_);
  rotationDirty_ = false;
}

const Mat4& GameObject::worldToLocal() const {
  refreshWorld();
  if (inverseDirty_) {
    worldInverse_ = glm::inverse(worldMatrix_);
    inverseDirty_ = false;
  }
  return worldInverse_;
}

namespace {

// The normalised form of q. A crowd's pets take their leader's turn one after another, so the
// last one worked out serves again; asked by the bit, so that a zero's sign still counts.
Quat normalised(Quat q) {
  thread_local Quat asked{1, 0, 0, 0}, normal{1, 0, 0, 0};
  if (std::memcmp(&q, &asked, sizeof(Quat)) != 0) {
    asked = q;
    normal = glm::normalize(q);
  }
  return normal;
}

}  // namespace

bool GameObject::storeNewRotation(Quat q) {
  askedRotation_ = q;
  const Quat r = normalised(q);
  if (r == localRot_) return false;
  localRot_ = r;
  return true;
}

void GameObject::setLocalScale(Vec3 s) {
  if (s == localScale_) return markTransformKept();
  localScale_ = s;
  markTransformChanged();
}

void GameObject::setPositionUnder(Vec3 p) { setLocalPosition(Vec3(parent_->worldToLocal() * Vec4(p, 1))); }

void GameObject::moveOffset(Vec3 local) {
  // A rotation still to be worked out is worked out from the offset it was placed with: the
  // sums it takes depend on whether the part sits at its parent's origin.
  if (!worldDirty_ && rotationDirty_) workOutRotation();
  localPos_ = local;
  ++transformVersion_;
  if (worldDirty_) return;  // its children are dirty already
  // Only the offset moved: the placement stays worked out, the new offset summed as a refresh
  // sums it. A clean object has clean ancestors, so the parent's placement is at hand.
  const GameObject* parent = parent_;
  // From the value handed in, not read back from where it was just stored in pieces.
  worldMatrix_[3] =
      !parent || parent->worldIdentity_ ? Vec4(local, 1) : offsetIn(parent->worldMatrix_, local);
  inverseDirty_ = true;
  ++placementVersion_;
  worldIdentity_ = worldIdentity_ && worldMatrix_[3] == Vec4(0, 0, 0, 1);
  invalidateChildren();
}

void GameObject::setRotationUnder(Quat q) { setLocalRotation(glm::inverse(parent_->rotation()) * q); }

void GameObject::rotate(Vec3 eulerDegrees, Space space) {
  const Quat r = fromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  setRotation(space == Space::Self ? rotation() * r : r * rotation());
}

void GameObject::lookAt(Vec3 target, Vec3 up) {
  const Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(d) > 1e-6f) setRotation(lookRotation(d, up));
}

void GameObject::rotateTowards(Quat target, float maxDegrees) {
  setRotation(eng::rotateTowards(rotation(), target, maxDegrees));
}

Component* GameObject::attach(std::unique_ptr<Component> c, CopyFn copy) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // Pushed in step with components_: the same index must name a component and its copier.
  copiers_.push_back(copy);
  world_->componentAttached(*raw, true);
  return raw;
}

// The component stays in components_, flagged and queued with the world, so pointers to it hold
// for now while get() and send() skip it.
void GameObject::remove(Component* c) {
  if (!c || c->owner_ != this || c->removed_) return;
  // onDisable runs just for a behaviour whose enabling was notified, and before removed_ is set,
  // so get() still finds it from inside the handler.
  if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enableNotified_) {
    b->enableNotified_ = false;
    world_->behaviourStateChanged(*b);
    b->onDisable();
  }
  c->removed_ = true;
  world_->removedComponents_.push_back(c);
}

void GameObject::send(Message message, const Value& arg) {
  world_->traceMessage(*this, message, arg);
  // The count is fixed up front, so components added by a handler miss this message. Indexing
  // survives a reallocation of the vector, and the second bound covers a shrinking one.
  const size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->removed_) continue;
    // The handler is looked up by the behaviour's concrete class, not by Behaviour.
    if (auto* b = dynamic_cast<Behaviour*>(c))
      if (const MessageHandler* h = findMessageHandler(typeid(*b), message)) (*h)(*b, arg);
  }
}

}  // namespace eng
