#include "content/models/skins.h"

#include <cmath>
#include <string>

#include "content/cache.h"

namespace content::models {

namespace {

eng::Color hsv(float h, float s, float v) {
  h = (h - std::floor(h)) * 6;
  const int sector = int(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

struct Look {
  eng::Color body, backpack, details;
};

// Hues step by the golden ratio so neighbours in the list are far apart on the colour wheel;
// four bands of saturation and brightness keep skins of close hue apart too.
Look look(int i) {
  static constexpr float kSaturation[4] = {0.8f, 0.55f, 0.95f, 0.35f};
  static constexpr float kValue[4] = {0.95f, 0.8f, 0.7f, 1.0f};
  static constexpr float kPackShift[3] = {0.5f, 0.33f, -0.3f};
  const float hue = std::fmod(0.07f + 0.618034f * float(i), 1.0f);
  const int band = (i / 12 + i) % 4;
  Look l;
  l.body = hsv(hue, kSaturation[band], kValue[band]);
  l.backpack = hsv(hue + kPackShift[i % 3], 0.75f, 0.75f - 0.2f * float(band % 2));
  l.details = hsv(hue + 0.06f, kSaturation[band] * 0.35f, 1.0f);  // a pale belly and ears of the body's hue
  return l;
}

eng::MaterialRef material(int skin, const char* part, eng::Color color) {
  const std::string name = "skin" + std::to_string(skin) + "_" + part;
  return cached<eng::MaterialRef>(name, [&] {
    return std::make_shared<eng::Material>(eng::Material{name, color, 0});
  });
}

}  // namespace

std::array<eng::MaterialRef, 3> skinMaterials(int i) {
  const int skin = ((i % kSkinCount) + kSkinCount) % kSkinCount;
  const Look l = look(skin);
  return {material(skin, "body", l.body), material(skin, "backpack", l.backpack),
          material(skin, "details", l.details)};
}

}  // namespace content::models
