/*
 * Finds scene objects by name and reads or changes their label, tint and position. The helpers
 * that take an object accept null, so a result of named() can go straight in. A missing label
 * reads as empty text and a missing sprite as Color(1).
 */
#include "menu/menu_util.h"

#include "platform/drawables.h"
#include "platform/world.h"

namespace menu {

eng::GameObject* named(const eng::World& world, const std::string& name) { return world.find(name).get(); }

void setText(eng::GameObject* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->get<eng::TextLabel>()) label->text = text;
}

std::string textOf(const eng::GameObject* o) {
  if (!o) return "";
  auto* label = o->get<eng::TextLabel>();
  return label ? label->text : "";
}

void tint(eng::GameObject* o, eng::Color c) {
  if (!o) return;
  if (auto* sprite = o->get<eng::SpriteRenderer>()) sprite->color = c;
}

eng::Color tintOf(const eng::GameObject* o) {
  auto* sprite = o ? o->get<eng::SpriteRenderer>() : nullptr;
  return sprite ? sprite->color : eng::Color(1);
}

void moveUp(eng::GameObject* o, float distance) {
  if (o) o->translate({0, distance, 0}, eng::Space::Self);
}

}  // namespace menu
