#pragma once
// A button that pulses endlessly between its size and `scale` times its size. The two kinds
// differ only in their clock: on game time the pulse stands still while the game is paused, on
// real time it keeps moving.
#include "platform/behaviour.h"

namespace match_flow {

enum class PulseClock { Game, Real };

template <PulseClock kClock>
class ButtonPulse : public eng::Behaviour {
 public:
  float sc = 0;       // current x and y scale
  float startSc = 0;  // rest scale, the x scale at creation
  int step = 0;       // 1 shrinking, 0 growing
  float scale = 0;    // scene: peak factor; 0 means 1.2
  float speed = 0;    // scene: scale units per second; 0 means 0.3

  void onCreate() override;
  void onFrame() override;
};

extern template class ButtonPulse<PulseClock::Game>;
extern template class ButtonPulse<PulseClock::Real>;

// In-match buttons and the calendar's today: still while the game is paused.
using ButtonZfix = ButtonPulse<PulseClock::Game>;

}  // namespace match_flow
