#pragma once
// What a session may be given, from the command line or from a recorded session file: the
// same ranges and words for both, so a file can't start what the command line refuses.
#include <cstdint>

#include "platform/checked_values.h"

namespace eng::session {

inline constexpr WholeRange kSeed{0, INT64_MAX};
// A day of simulated time is far beyond any test or report.
inline constexpr NumberRange kSeconds{0, 86400};
inline constexpr WholeRange kFrames{0, 86400 * 60};
inline constexpr WholeRange kScreenSide{1, 16384};
// A window's frame step is held to this, so a stall (dragging the window) is not game time.
inline constexpr float kLongestFrame = 0.1f;
inline constexpr NumberRange kFrameStep{0, kLongestFrame};
// A pointer may be dragged off the window, but never further than a window's side.
inline constexpr NumberRange kPointer{-16384, 2 * 16384};
inline constexpr NumberRange kAxis{-1, 1};
// The SDK layer: off (rewarded videos count as watched at once) or sim (the simulated host).
inline const Words kSdkWords{"off", "sim"};

}  // namespace eng::session
