/*
 * Moves the x and y scale linearly between rest size and peak, on a clock chosen at compile time.
 * The two instantiations at the end answer the extern declarations of the header.
 */
#include "match_flow/button_pulse.h"

#include "platform/world.h"

namespace match_flow {

template <PulseClock kClock>
void ButtonPulse<kClock>::onCreate() {
  sc = startSc = gameObject().localScale().x;
  if (speed == 0) speed = 0.3f;
  if (scale == 0) scale = 1.2f;
  step = 1;
}

template <PulseClock kClock>
void ButtonPulse<kClock>::onFrame() {
  const eng::Time& time = world().time;
  const float d = (kClock == PulseClock::Game ? time.deltaTime : time.unscaledDeltaTime) * speed;
  if (step == 1) {
    sc -= d;
    if (sc < startSc) step = 0;
  } else {
    sc += d;
    // With the defaults and a rest scale of 1, the swing of 0.2 takes about 0.67 seconds each way.
    if (sc > startSc * scale) step = 1;
  }
  gameObject().setLocalScale({sc, sc, 1});
}

template class ButtonPulse<PulseClock::Game>;
template class ButtonPulse<PulseClock::Real>;

}  // namespace match_flow
