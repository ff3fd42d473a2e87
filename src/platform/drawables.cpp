/*
 * Works out bounds, slider fill and burst timing, and keeps the list of lights through their
 * constructors and destructor. Bounds are a centre and half extents.
 */
#include "platform/drawables.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/world.h"

namespace eng {

namespace {
// Built on first use, so even a light made during static initialisation finds it.
std::vector<Light*>& lightList() {
  static std::vector<Light*> lights;
  return lights;
}
}  // namespace

Light::Light() { lightList().push_back(this); }

Light::Light(const Light& o) : Component(o), color(o.color), intensity(o.intensity), ambient(o.ambient) {
  lightList().push_back(this);
}

Light::~Light() { std::erase(lightList(), this); }

const std::vector<Light*>& Light::all() { return lightList(); }

Bounds MeshRenderer::localBounds() const { return mesh ? mesh->bounds : Bounds{Vec3(0), Vec3(0)}; }

Bounds TextLabel::localBounds() const {
  // Without a font at hand, a text is taken as wide as 0.6 line heights a character.
  const float w = float(std::max<size_t>(text.size(), 1)) * size * 0.3f;
  return {Vec3(0), Vec3(w, size * 0.5f, 0.05f)};
}

// Value 3 in 2..6 gives 0.25; an empty or reversed range gives 0 without dividing.
float Slider::normalized() const {
  return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0.0f;
}

void ParticleBurst::play() { startedAt = float(world().time.time); }

bool ParticleBurst::isPlaying() const { return startedAt >= 0 && world().time.time - startedAt < lifetime; }

// Farthest flight without gravity: 3 * 0.8 + 0.15 = 2.55 with the defaults.
Bounds ParticleBurst::localBounds() const {
  const float reach = speed * lifetime + size;
  return {Vec3(0), Vec3(reach)};
}

}  // namespace eng
