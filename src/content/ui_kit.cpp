#include "content/ui_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/physics.h"

namespace content::ui {

eng::SpriteRef tileSprite() {
  static const eng::SpriteRef sprite = [] {
    constexpr int kSide = 32;
    constexpr float kCorner = 8;
    auto img = std::make_shared<eng::Image>();
    img->name = "tile";
    img->width = img->height = kSide;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // Distance outside the rounded corner, with one pixel of soft edge.
        const float dx = std::max(0.0f, std::abs(x + 0.5f - kSide / 2.0f) - (kSide / 2.0f - kCorner));
        const float dy = std::max(0.0f, std::abs(y + 0.5f - kSide / 2.0f) - (kSide / 2.0f - kCorner));
        const float edge = std::sqrt(dx * dx + dy * dy) - kCorner;
        const auto alpha = uint8_t(255 * std::clamp(0.5f - edge, 0.0f, 1.0f));
        img->rgba.insert(img->rgba.end(), {255, 255, 255, alpha});
      }
    return img;
  }();
  return sprite;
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
  sprite->sprite = tileSprite();
  sprite->size = size;
  sprite->color = color;
  if (blocksPresses) o->add<eng::Collider>()->size = eng::Vec3(size.x, size.y, 0.1f);
  return o;
}

eng::Ref button(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, eng::Vec2 size,
                eng::Color color, const std::string& caption, const std::string& tag) {
  const eng::Ref o = panel(w, name, parent, local, size, color, true);
  o->setTag(tag);
  if (!caption.empty()) text(w, "label", o, {0, 0, kFront}, caption, std::min(0.36f, size.y * 0.45f));
  return o;
}

eng::Ref text(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, const std::string& content,
              float size, eng::Color color) {
  const eng::Ref o = anchor(w, name, parent, local);
  auto* label = o->add<eng::TextLabel>();
  label->text = content;
  label->size = size;
  label->color = color;
  label->order = 10;
  return o;
}

eng::Ref camera(eng::World& w, eng::Vec3 position, eng::Color background) {
  const eng::Ref o = w.create("Main Camera");
  o->setPosition(position);
  o->add<eng::Camera>()->background = background;
  return o;
}

}  // namespace content::ui
