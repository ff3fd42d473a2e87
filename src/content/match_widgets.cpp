/*
 * Builds the shared pieces of the match interface: text labels, pulsing hints, panel backings and
 * pressable buttons. Labels, backings and buttons are each created under the caller's parent at a
 * local position, and the new object is returned for further set-up; a hint instead upgrades a
 * label that already exists. A button is composed here from a face, a collider and a child made by
 * the label function.
 */
#include <memory>

#include "content/cache.h"
#include "content/match_interface_parts.h"
#include "content/models/models.h"
#include "content/named_objects.h"
#include "content/translations.h"
#include "match_flow/named_objects.h"
#include "match_flow/on_text_layer.h"
#include "menu/button_z.h"
#include "platform/drawables.h"
#include "platform/physics.h"

namespace content::match_ui {

namespace {

constexpr float kCaptionSize = 0.34f;
constexpr eng::Vec3 kButtonCollider{2, 0.8f, 0.3f};

}  // namespace

eng::MaterialRef flatMaterial(const std::string& name, eng::Color color) {
  return cached<eng::MaterialRef>("ui:" + name, [&] {
    return std::make_shared<eng::Material>(eng::Material{name, color, 1});
  });
}

eng::Ref label(eng::World& world, const std::string& name, eng::Ref parent, eng::Vec3 at,
               const std::string& text, float size, eng::Color color, int order) {
  eng::Ref o = world.create(name, parent);
  o->setLocalPosition(at);
  // Inactive while it is put together, so the layer takes its order before it is created.
  o->setActive(false);
  auto* l = o->add<eng::TextLabel>();
  l->text = text;
  l->size = size;
  l->color = color;
  l->castShadows = false;
  o->add<match_flow::OnTextLayer>()->Order = order;
  // Gets only the object, so the text to translate must already be on the label by now.
  translate(*o);
  o->setActive(true);
  return o;
}

void hint(eng::GameObject& label) {
  if (auto* text = label.get<eng::TextLabel>()) text->outline = kFieldTextOutline;
  // Filled in before it is added, so the component starts with its own scale and speed. Growing
  // from 1 to 1.06 at 0.12 per second takes half a second.
  menu::ButtonZ pulse;
  pulse.scale = 1.06f;
  pulse.speed = 0.12f;
  label.add<menu::ButtonZ>(pulse);
}

eng::Ref backing(eng::World& world, eng::Ref parent, eng::Vec3 at, eng::Vec2 size, eng::Color color) {
  eng::Ref o = world.create(kBackingObject, parent);
  o->setLocalPosition(at);
  auto* mesh = o->add<eng::MeshRenderer>();
  mesh->mesh = models::roundedQuad(size.x, size.y, 0.4f);
  mesh->materials = {flatMaterial(kBackingObject + std::to_string(int(color.r * 255)) +
                                      std::to_string(int(color.g * 255)) + std::to_string(int(color.b * 255)),
                                  color)};
  mesh->order = kPanelOrder;
  mesh->castShadows = false;
  return o;
}

eng::Ref button(eng::World& world, const std::string& name, eng::Ref parent, eng::Vec3 at,
                const std::string& caption, eng::Color color) {
  eng::Ref o = world.create(name, parent);
  o->setLocalPosition(at);
  o->setTag(match_flow::kButtonTag);
  auto* face = o->add<eng::MeshRenderer>();
  face->mesh = models::button();
  face->materials = {flatMaterial(name, color)};
  face->order = kButtonOrder;
  face->castShadows = false;
  auto* box = o->add<eng::Collider>();
  box->size = kButtonCollider;
  box->pressable = true;
  // The end panel finds this child by its name to pulse the caption without the face, so the name
  // has to stay.
  label(world, kButtonCaption, o, {0, 0.02f, -0.12f}, caption, kCaptionSize);
  return o;
}

}  // namespace content::match_ui
