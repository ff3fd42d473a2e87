/*
 * Makes the interface's building blocks as scene objects. anchor creates a named object at a local
 * position, and panel, text and icon put a renderer on it; button and veil are panels with a
 * collider. Panels draw rounded tiles from tileSprite, cached by pixel size and colour, labels go
 * through translate, and icons off their parent's centre go through inReadingOrder.
 */
#include "content/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/cache.h"
#include "content/reading_order.h"
#include "content/translations.h"
#include "menu/named_objects.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/screen_anchor.h"

namespace content::ui {

eng::SpriteRef tileSprite(eng::Color color, eng::Vec2 size) {
  constexpr float kPixelsPerUnit = 40;
  constexpr float kCorner = 10;  // pixels
  // Rounds to the nearest pixel, at least 4: a panel of 5.6 x 2.2 units becomes 224 x 88. Sizes
  // that round alike share one tile, as the key holds pixels, not units.
  const int width = std::max(4, int(size.x * kPixelsPerUnit + 0.5f));
  const int height = std::max(4, int(size.y * kPixelsPerUnit + 0.5f));
  const glm::u8vec4 rgba = glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  char key[64];
  std::snprintf(key, sizeof key, "tile %dx%d %02x%02x%02x%02x", width, height, rgba.r, rgba.g, rgba.b,
                rgba.a);
  return cached<eng::SpriteRef>(key, [&] {
    auto img = std::make_shared<eng::Image>();
    img->name = key;
    img->width = width;
    img->height = height;
    // The radius is capped at half the shorter side, so a tile 4 pixels high gets a radius of 2
    // instead of corners that overlap.
    const float corner = std::min({kCorner, width / 2.0f, height / 2.0f});
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Distance outside the rounded corner, with one pixel of soft edge.
        const float dx = std::max(0.0f, std::abs(x + 0.5f - width / 2.0f) - (width / 2.0f - corner));
        const float dy = std::max(0.0f, std::abs(y + 0.5f - height / 2.0f) - (height / 2.0f - corner));
        const float edge = std::sqrt(dx * dx + dy * dy) - corner;
        // Full alpha from half a pixel inside the outline, none from half a pixel outside, and
        // half of it right on the line. Along the straight middle dx and dy are 0, so edge is
        // -corner and the pixel is solid.
        const auto alpha = uint8_t(rgba.a * std::clamp(0.5f - edge, 0.0f, 1.0f));
        img->rgba.insert(img->rgba.end(), {rgba.r, rgba.g, rgba.b, alpha});
      }
    return eng::SpriteRef(img);
  });
}

eng::Ref anchor(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local) {
  const eng::Ref o = w.create(name, parent);
  o->setLocalPosition(local);
  return o;
}

eng::Ref panel(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, eng::Vec2 size,
               eng::Color color, bool blocksPresses) {
  const eng::Ref o = anchor(w, name, parent, local);
  auto* sprite = o->add<eng::SpriteRenderer>();
  sprite->sprite = tileSprite(color, size);
  // The size in units is set apart from the picture, so rounding to pixels does not change how
  // large the panel is.
  sprite->size = size;
  if (blocksPresses) o->add<eng::Collider>()->size = eng::Vec3(size.x, size.y, 0.1f);
  return o;
}

eng::Ref button(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, eng::Vec2 size,
                eng::Color color, const std::string& caption, const std::string& tag) {
  // The last argument must stay true: it adds the collider that is fetched and made pressable
  // below.
  const eng::Ref o = panel(w, name, parent, local, size, color, true);
  o->setTag(tag);
  o->get<eng::Collider>()->pressable = true;
  // The caption takes 45% of the button's height, up to 0.36: a height of 0.6 gives 0.27, and from
  // 0.8 up the cap holds. An empty caption creates no label object.
  if (!caption.empty())
    text(w, menu::kButtonLabel, o, {0, 0, kFront}, caption, std::min(0.36f, size.y * 0.45f));
  return o;
}

eng::Ref text(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local,
              const std::string& content, float size, eng::Color color) {
  const eng::Ref o = anchor(w, name, parent, local);
  auto* label = o->add<eng::TextLabel>();
  label->text = content;
  label->size = size;
  label->color = color;
  label->order = 10;
  // Must follow the assignment of the text, since the translation row is looked up by what the
  // label says.
  translate(*o);
  return o;
}

// The collider that comes with the panel covers the whole 24 x 40 area, not just the visible
// contents of the parent.
eng::Ref veil(eng::World& w, eng::Ref parent) {
  return panel(w, "veil", parent, {0, 0, 0.05f}, {24, 40}, eng::Color(0, 0, 0, 0.5f), true);
}

eng::Ref icon(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, float size,
              eng::SpriteRef sprite, int order) {
  const eng::Ref o = anchor(w, name, parent, local);
  auto* r = o->add<eng::SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->size = {size, size};
  r->order = order;
  // Runs after the position is set, because the swap works on where the icon stands. At x 0 there
  // is no side to change.
  if (local.x != 0) inReadingOrder(w, {o.get()});  // an icon beside a caption leads it
  return o;
}

void pin(eng::GameObject& o, eng::Vec2 edge, eng::Vec2 margin, eng::Vec2 centre) {
  auto* anchor = o.add<eng::ScreenAnchor>();
  anchor->edge = edge;
  anchor->margin = margin;
  anchor->centre = centre;
}

// Sets only position and background; the rotation and the other camera settings keep their
// defaults.
eng::Ref camera(eng::World& w, eng::Vec3 position, eng::Color background) {
  const eng::Ref o = w.create("Main Camera");
  o->setPosition(position);
  o->add<eng::Camera>()->background = background;
  return o;
}

}  // namespace content::ui
