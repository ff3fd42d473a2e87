#pragma once
// What tells a leader apart when the colour-safe setting is on: a colour of the colour-safe
// palette and a symbol, shown on its count badge, its leaderboard row and its edge arrow.
// Leaders carry one only while the setting is on.
#include "platform/component.h"
#include "platform/mesh.h"

namespace match_flow {

class RivalMark : public eng::Component {
 public:
  eng::Color colour{1};
  eng::SpriteRef symbol;
};

}  // namespace match_flow
