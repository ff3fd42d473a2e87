#pragma once
// Every boost kind of the match as the field shows it: one row per kind, its name, model, pickup
// sound and burst. The pickup templates, the showcase and the start-up preload all read it.
#include <array>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace content {

struct BoostKind {
  const char* name;         // the pickup's `nameBoost`, one of match's boost kinds
  eng::MeshRef (*model)();  // the spinning model of the pickup
  eng::ClipRef (*sound)();  // played when the player's crowd takes it
  eng::Color effect;        // colour of the burst left where it is taken
};

// In the order the match's boost list holds the pickup templates.
extern const std::array<BoostKind, 3> kBoostKinds;

}  // namespace content
