#include "content/label_boxes.h"

#include <algorithm>
#include <optional>

#include "content/named_objects.h"
#include "platform/drawables.h"
#include "platform/game_object.h"
#include "platform/mesh.h"
#include "platform/physics.h"

namespace content {

namespace {

constexpr float kMargin = 0.9f;  // of the room: text keeps clear of the edges

struct Rect {
  eng::Vec2 center{0}, half{0};  // in the container's local units
};

// The room the container offers, in its own units: its tile, its collider, or the backing mesh
// laid under it.
std::optional<Rect> roomOf(const eng::GameObject& o) {
  if (const auto* s = o.get<eng::SpriteRenderer>(); s && s->size.x > 0)
    return Rect{eng::Vec2(0), s->size * 0.5f};
  if (const auto* c = o.get<eng::Collider>(); c && c->shape == eng::ColliderShape::Box)
    return Rect{eng::Vec2(c->center), eng::Vec2(c->size) * 0.5f};
  for (const eng::Ref& child : o.children())
    if (const auto* m = child->get<eng::MeshRenderer>(); child->name() == kBackingObject && m && m->mesh)
      return Rect{eng::Vec2(child->localPosition()) + eng::Vec2(m->mesh->bounds.center),
                  eng::Vec2(m->mesh->bounds.extents)};
  return std::nullopt;
}

void box(eng::TextLabel& label) {
  const eng::GameObject& o = label.gameObject();
  const eng::GameObject* parent = o.parent().get();
  if (!parent || label.box != eng::Vec2(0)) return;
  const std::optional<Rect> room = roomOf(*parent);
  if (!room) return;
  const eng::Vec2 at = eng::Vec2(o.localPosition()) - room->center;
  const float left = room->half.x + at.x, right = room->half.x - at.x;
  const float width = label.align == eng::TextAlign::Left    ? right
                      : label.align == eng::TextAlign::Right ? left
                                                             : 2 * std::min(left, right);
  const float height = 2 * (room->half.y - std::abs(at.y));
  const eng::Vec2 scale(o.localScale());
  if (width <= 0 || height <= 0 || scale.x <= 0 || scale.y <= 0) return;  // not on the panel
  label.box = eng::Vec2(width, height) * kMargin / scale;
}

}  // namespace

void boxLabelsInPanels(eng::World& world) {
  for (eng::Renderer* r : world.renderers())
    if (auto* label = eng::drawableAs<eng::TextLabel>(r); label && !label->billboard) box(*label);
}

}  // namespace content
