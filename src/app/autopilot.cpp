/*
 * Steers by adding up weighted pulls and pushes on the ground plane and normalizing the sum into a
 * joystick deflection. The caller asks for a direction once a frame; the sum is worked out anew on
 * every sixth call and the last answer is held in between. The farmers are collected once, on the
 * first call that finds the hero, and kept as references, so an instance belongs to a single
 * match.
 */
#include "app/autopilot.h"

#include <string>

#include "content/field_settings.h"
#include "match/controll.h"
#include "match/farmer.h"
#include "match/named_objects.h"

namespace app {

namespace {

constexpr int kDecideEvery = 6;     // frames: a tenth of a second, a thumb's pace
constexpr float kSightRange = 18;   // crowds farther than this are not weighed
constexpr float kFarmerRange = 10;  // farmers closer than this are fled
constexpr float kFoodRange = 25;    // the nearest food within this pulls
constexpr float kFenceComfort = 8;  // closer than this to the fence, turn back in
constexpr float kThreatWeight = 4;
constexpr float kPreyWeight = 2;
constexpr float kFarmerWeight = 5;
constexpr float kFenceWeight = 3;

eng::Vec2 flat(eng::Vec3 v) { return {v.x, v.z}; }

// A pull toward (or, with a negative weight, a push away from) an offset, stronger when near.
eng::Vec2 pull(eng::Vec2 offset, float weight) {
  // Strength is weight over distance, capped at the full weight within one unit: weight 4 gives 2
  // at distance 2 and 4 at distance 0.5. An offset near zero has no direction, so it returns zero
  // instead of dividing by it.
  const float d = glm::length(offset);
  if (d < 1e-4f) return eng::Vec2(0);
  return offset / d * (weight / std::max(d, 1.0f));
}

// Grows from 0 at the edge of the comfort band to 1 at the limit, signed toward the middle: 4
// units into the band gives -0.5 on the positive side.
float fencePush(float at) {
  const float edge = content::field::kFieldLimit - kFenceComfort;
  if (at > edge) return -(at - edge) / kFenceComfort;
  if (at < -edge) return (-edge - at) / kFenceComfort;
  return 0;
}

}  // namespace

void Autopilot::findFarmers(eng::World& world) {
  farmersFound_ = true;
  for (const eng::Ref& r : world.findAllWithTag(match::kUntaggedTag))
    if (r->get<match::Farmer>()) farmers_.push_back(r);
}

eng::Vec2 Autopilot::direction(eng::World& world) {
  const eng::GameObject* hero = world.find(match::kHeroObject).get();
  if (!hero) return eng::Vec2(0);
  if (!farmersFound_) findFarmers(world);
  if (frame_++ % kDecideEvery == 0) last_ = decide(world, *hero);
  return last_;
}

eng::Vec2 Autopilot::decide(eng::World& world, const eng::GameObject& hero) {
  const auto* self = hero.get<match::Controll>();
  const eng::Vec2 at = flat(hero.position());
  eng::Vec2 want(0);
  for (int i = 1; i <= content::field::kBotCount; ++i) {
    const eng::GameObject* bot = world.find(match::botObject(i)).get();
    const auto* c = bot ? bot->get<match::Controll>() : nullptr;
    if (!c || !self) continue;
    const eng::Vec2 offset = flat(bot->position()) - at;
    if (glm::length(offset) > kSightRange) continue;
    // A shield at 0 or above cancels the threat or the prey; equal crowds add nothing.
    if (c->countPet > self->countPet && self->iShield < 0)
      want += pull(offset, -kThreatWeight);
    else if (c->countPet < self->countPet && c->iShield < 0)
      want += pull(offset, kPreyWeight);
  }
  for (const eng::Ref& farmer : farmers_) {
    const eng::GameObject* f = farmer.get();
    if (!f) continue;
    const eng::Vec2 offset = flat(f->position()) - at;
    if (glm::length(offset) < kFarmerRange) want += pull(offset, -kFarmerWeight);
  }
  float nearest = kFoodRange;
  eng::Vec2 food(0);
  for (const eng::Ref& item : world.findAllWithTag(match::kFoodTag)) {
    const eng::Vec2 offset = flat(item->position()) - at;
    if (const float d = glm::length(offset); d < nearest) {
      nearest = d;
      food = offset;
    }
  }
  // Food adds a length of 1 at whatever distance, so a near threat outweighs it.
  if (nearest < kFoodRange) want += glm::normalize(food);
  want += kFenceWeight * eng::Vec2(fencePush(at.x), fencePush(at.y));
  // Forces that cancel out leave no direction to normalize, so the old one is kept.
  if (glm::length(want) < 1e-3f) return last_;
  return glm::normalize(want);
}

}  // namespace app
