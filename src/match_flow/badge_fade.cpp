#include "match_flow/badge_fade.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace match_flow {

namespace {

// Shared by all worlds of the process, hence the world check in covered().
std::vector<BadgeFade*>& all() {
  static std::vector<BadgeFade*> badges;
  return badges;
}

eng::Color* colourOf(eng::Component* c) {
  if (auto* s = dynamic_cast<eng::SpriteRenderer*>(c)) return &s->color;
  if (auto* t = dynamic_cast<eng::TextLabel*>(c)) return &t->color;
  return nullptr;
}

// Every component of the box's subtree with its type, in walk order.
void walk(eng::GameObject& o, std::vector<BadgeFade::Seen>& out) {
  for (const auto& c : o.components()) {
    eng::Component& component = *c;
    out.push_back({&component, &typeid(component)});
  }
  for (const eng::Ref& child : o.children()) walk(*child, out);
}

}  // namespace

BadgeFade::BadgeFade() { all().push_back(this); }
// A copy has to enter the list itself. Its alpha table starts empty, because the keys of the
// original point to the original's renderers.
BadgeFade::BadgeFade(const BadgeFade& o) : Behaviour(o) { all().push_back(this); }
BadgeFade::~BadgeFade() { std::erase(all(), this); }

bool BadgeFade::covered() const {
  const eng::World& w = world();
  const eng::Camera* camera = w.mainCamera();
  if (!camera) return false;
  const eng::Vec3 eye = camera->gameObject().position();
  const eng::Vec3 here = gameObject().position();
  const auto mine = onScreen(*camera);
  if (!mine) return false;
  const float myDistance = glm::distance(eye, here);
  for (const BadgeFade* other : all()) {
    if (other == this || &other->world() != &w || !other->isActiveAndEnabled()) continue;
    // Only a nearer badge can cover this one; the projection is the dearer test, so it comes last.
    const eng::Vec3 there = other->gameObject().position();
    if (glm::distance(eye, there) >= myDistance) continue;
    const auto theirs = other->onScreen(*camera);
    if (theirs && glm::distance(*mine, *theirs) < kCoverPixels) return true;
  }
  return false;
}

std::optional<eng::Vec2> BadgeFade::onScreen(const eng::Camera& camera) const {
  const eng::World& w = world();
  const eng::GameObject& box = gameObject();
  Projection now;
  now.frame = w.time.frameCount;
  now.camera = &camera;
  now.eye = camera.gameObject().placementVersion();
  now.box = box.placementVersion();
  now.screen = w.screenSize;
  if (!(now == projection_)) {
    now.at = camera.worldToScreen(box.position(), now.screen);
    projection_ = now;
  }
  return projection_.at;
}

void BadgeFade::onAfterFrame() {
  const float target = covered() ? kFaded : 1;
  const float step = kFadeRate * world().time.unscaledDeltaTime;
  // The way from 1 to 0.15 takes about 0.14 seconds, also while the game is paused; min and max
  // stop the last step at the target.
  fade = fade < target ? std::min(target, fade + step) : std::max(target, fade - step);
  apply();
}

void BadgeFade::apply() {
  // The box's subtree seldom changes: the casts that find its colours are redone only when
  // the walk meets another component or type somewhere.
  walked_.clear();
  walk(gameObject(), walked_);
  if (walked_ != seen_) {
    seen_ = walked_;
    findTints();
  }
  for (Tint& t : tints_) {
    eng::Color& c = *t.colour;
    if (c.a != t.written) t.own = c.a;
    c.a = t.own * fade;
    t.written = c.a;
  }
}

// A renderer still in the box keeps the alphas it had; a new one starts from its colour.
void BadgeFade::findTints() {
  std::vector<Tint> found;
  for (const Seen& s : seen_) {
    eng::Color* c = colourOf(s.component);
    if (!c) continue;
    auto* r = static_cast<eng::Renderer*>(s.component);
    const auto kept =
        std::find_if(tints_.begin(), tints_.end(), [&](const Tint& t) { return t.renderer == r; });
    found.push_back(kept != tints_.end() ? *kept : Tint{r, c, c->a});
    found.back().colour = c;
  }
  tints_ = std::move(found);
}

}  // namespace match_flow
