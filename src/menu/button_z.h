#pragma once
// The menu's pulsing button: the shared pulse on real time, so it keeps moving while the game is
// paused.
#include "match_flow/button_pulse.h"

namespace menu {

using ButtonZ = match_flow::ButtonPulse<match_flow::PulseClock::Real>;

}  // namespace menu
