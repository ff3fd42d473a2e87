/*
 * Runs the draw list builder with item recording switched on, then writes the recorded items as
 * JSON. The draw lists themselves are thrown away; only the items matter here.
 */
#include "platform/render/draw_items.h"

#include <cstdio>

#include "platform/json.h"

namespace render {

namespace {

// The number is stored as text with one decimal, so 12.34 is written as 12.3.
eng::Json number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  eng::Json j;
  j.kind = eng::Json::Kind::Number;
  j.text = text;
  return j;
}

// The walk starts at the parent and inserts at the front, which puts the root first. A null object
// or a root gives an empty array.
eng::Json pathOf(const eng::GameObject* o) {
  std::vector<eng::Json> names;
  for (const eng::GameObject* a = o ? o->parent().get() : nullptr; a; a = a->parent().get())
    names.insert(names.begin(), eng::Json::string(a->name()));
  return eng::Json::array(std::move(names));
}

}  // namespace

std::vector<DrawItem> listDrawItems(const eng::World& world, TextLayoutCache& text) {
  std::vector<DrawItem> items;
  DrawListBuilder builder(text);
  // build() clears its list on each call but appends to items, so the cameras' items pile up in
  // call order.
  builder.items = &items;
  DrawList list;
  // The renderer's camera order: the main camera, then the others on top.
  if (const eng::Camera* main = world.mainCamera()) builder.build(world, *main, list);
  for (const eng::Camera* c : world.cameras())
    if (c->isActiveAndEnabled() && c != world.mainCamera()) builder.build(world, *c, list);
  ScreenList screen;
  builder.buildScreen(world, screen);
  return items;
}

std::string drawItemsJson(const std::vector<DrawItem>& items) {
  std::vector<eng::Json> out;
  out.reserve(items.size());
  for (const DrawItem& i : items) {
    eng::Json item = eng::Json::object({
        {"kind", eng::Json::string(i.kind)},
        {"object", eng::Json::string(i.object ? i.object->name() : "")},
        {"path", pathOf(i.object)},
        {"rect", eng::Json::array({number(i.rect.x), number(i.rect.y), number(i.rect.z), number(i.rect.w)})},
        {"text", eng::Json::string(i.text)},
    });
    if (std::string(i.kind) == "label") item.members.push_back({"lineHeight", number(i.lineHeight)});
    if (i.tap) {
      eng::Json yes;
      yes.kind = eng::Json::Kind::Bool;
      yes.flag = true;
      item.members.push_back({"tap", yes});
    }
    out.push_back(std::move(item));
  }
  return eng::Json::array(std::move(out)).dump();
}

}  // namespace render
