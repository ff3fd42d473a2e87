/*
 * Works out how a tinted tile looks and recolours its labels where they would be hard to read.
 * onStart keeps each label with its own colour, and onFrame tests that kept colour, not the
 * current one, so a label can return to it.
 */
#include "menu/text_contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/drawables.h"
#include "platform/game_object.h"

namespace menu {

namespace {

constexpr eng::Color kDarkText{0.08f, 0.06f, 0.05f, 1};
constexpr eng::Color kLightText{1, 1, 1, 1};

// Undoes the sRGB curve before weighing the channels. White gives 1 and black 0, so their contrast
// is 1.05 / 0.05 = 21.
float luminance(eng::Color c) {
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

}  // namespace

float contrastRatio(eng::Color a, eng::Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

eng::Color shownColour(const eng::GameObject& tile, eng::Color backdrop) {
  const auto* sprite = tile.get<eng::SpriteRenderer>();
  if (!sprite) return backdrop;
  eng::Color pixel(1);
  if (const eng::Image* image = sprite->sprite.get(); image && !image->rgba.empty()) {
    // First byte of the middle pixel, at four bytes a pixel: a 4 x 2 image gives (1 * 4 + 2) * 4 =
    // 24.
    const size_t at = (size_t(image->height / 2) * size_t(image->width) + size_t(image->width / 2)) * 4;
    pixel =
        eng::Color(image->rgba[at], image->rgba[at + 1], image->rgba[at + 2], image->rgba[at + 3]) / 255.0f;
  }
  const eng::Color c = pixel * sprite->color;
  return eng::Color(glm::mix(eng::Vec3(backdrop), eng::Vec3(c), c.a), 1);
}

void TextContrast::onStart() {
  for (const eng::Ref& child : gameObject().children())
    if (auto* label = child->get<eng::TextLabel>()) texts_.push_back({child, label->color});
}

void TextContrast::onFrame() {
  const auto* sprite = gameObject().get<eng::SpriteRenderer>();
  // The work is done only when the tint changes; seenTint_ starts at -1, unlike any ordinary tint,
  // so the first frame gets through.
  if (!sprite || sprite->color == seenTint_) return;
  seenTint_ = sprite->color;
  const eng::Color tile = shownColour(gameObject(), backdrop);
  for (const Text& t : texts_) {
    auto* label = t.label ? t.label->get<eng::TextLabel>() : nullptr;
    if (!label) continue;
    const eng::Color better =
        contrastRatio(kDarkText, tile) >= contrastRatio(kLightText, tile) ? kDarkText : kLightText;
    label->color = contrastRatio(t.own, tile) >= kReadableContrast ? t.own : better;
  }
}

}  // namespace menu
