#include "platform/game_object.h"

#include <algorithm>
#include <cassert>

#include "platform/behaviour.h"
#include "platform/message.h"
#include "platform/world.h"

namespace eng {

GameObject::GameObject(World& w, Ref self, std::string name, bool isTemplate)
    : world_(&w), self_(self), name_(std::move(name)), template_(isTemplate) {}

GameObject::~GameObject() = default;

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
  const GameObject* p = parent_.get();
  refreshActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  world_->objectActivityChanged(*this);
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
  if (newParent == parent_.get()) return;
  for (GameObject* p = newParent; p; p = p->parent_.get())
    assert(p != this && "an object can't become its own descendant");
  assert((!newParent || newParent->template_ == template_) && "templates and live objects don't mix");
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (GameObject* old = parent_.get()) std::erase(old->children_, self_);
  parent_ = newParent ? parentRef : Ref{};
  if (newParent) newParent->children_.push_back(self_);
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
  for (const Ref& c : children_)
    if (GameObject* child = c.get()) child->invalidateWorld();
}

void GameObject::refreshWorld() const {
  if (!worldDirty_) return;
  const Mat4 local =
      glm::translate(Mat4(1), localPos_) * glm::mat4_cast(localRot_) * glm::scale(Mat4(1), localScale_);
  if (const GameObject* p = parent_.get()) {
    p->refreshWorld();
    worldMatrix_ = p->worldMatrix_ * local;
    worldRotation_ = glm::normalize(p->worldRotation_ * localRot_);
    worldScale_ = p->worldScale_ * localScale_;
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRot_;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
}

void GameObject::setLocalPosition(Vec3 p) {
  localPos_ = p;
  markTransformChanged();
}

void GameObject::setLocalRotation(Quat q) {
  localRot_ = glm::normalize(q);
  markTransformChanged();
}

void GameObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  markTransformChanged();
}

Mat4 GameObject::localToWorld() const {
  refreshWorld();
  return worldMatrix_;
}

Vec3 GameObject::position() const {
  refreshWorld();
  return Vec3(worldMatrix_[3]);
}

Quat GameObject::rotation() const {
  refreshWorld();
  return worldRotation_;
}

Vec3 GameObject::lossyScale() const {
  refreshWorld();
  return worldScale_;
}

void GameObject::setPosition(Vec3 p) {
  if (const GameObject* parent = parent_.get())
    localPos_ = Vec3(glm::inverse(parent->localToWorld()) * Vec4(p, 1));
  else
    localPos_ = p;
  markTransformChanged();
}

void GameObject::setRotation(Quat q) {
  if (const GameObject* parent = parent_.get())
    localRot_ = glm::normalize(glm::inverse(parent->rotation()) * q);
  else
    localRot_ = glm::normalize(q);
  markTransformChanged();
}

void GameObject::translate(Vec3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void GameObject::rotate(Vec3 eulerDegrees, Space space) {
  const Quat r = fromEuler(eulerDegrees);
  setRotation(space == Space::Self ? rotation() * r : r * rotation());
}

void GameObject::lookAt(Vec3 target, Vec3 up) {
  const Vec3 d = target - position();
  if (glm::length(d) > 1e-6f) setRotation(lookRotation(d, up));
}

void GameObject::rotateTowards(Quat target, float maxDegrees) {
  setRotation(eng::rotateTowards(rotation(), target, maxDegrees));
}

Component* GameObject::attach(std::unique_ptr<Component> c, CopyFn copy) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  copiers_.push_back(copy);
  world_->componentAttached(*raw, true);
  return raw;
}

void GameObject::remove(Component* c) {
  if (!c || c->owner_ != this || c->removed_) return;
  if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enableNotified_) {
    b->enableNotified_ = false;
    b->onDisable();
  }
  c->removed_ = true;
  world_->removedComponents_.push_back(c);
}

void GameObject::send(const std::string& message, const Value& arg) {
  world_->traceMessage(*this, message, arg);
  const size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->removed_) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c))
      if (const MessageHandler* h = findMessageHandler(typeid(*b), message)) (*h)(*b, arg);
  }
}

}  // namespace eng
