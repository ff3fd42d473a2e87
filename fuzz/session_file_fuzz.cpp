// Fuzzes the reader of recorded sessions (--replay) with texts up to 1 MB. Any text must read
// as a session or be refused with a line number, never crash; a session that reads must hold
// only what the command line allows (its frames, steps, pointer and axes inside their ranges)
// and play through its frames without a hang.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input_recording.h"
#include "platform/session_limits.h"

namespace {

bool inside(float v, const eng::NumberRange& r) { return std::isfinite(v) && v >= r.min && v <= r.max; }

// Enough frames to meet every change of a fuzzed text, however its end line reads.
constexpr long kFramesPlayed = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace limit = eng::session;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto replay = eng::InputReplay::parse(text, error);
  if (!replay) {
    if (error.empty()) std::abort();
    return 0;
  }
  const eng::SessionStart& start = replay->start();
  if (replay->frames() < limit::kFrames.min || replay->frames() > limit::kFrames.max) std::abort();
  if (start.screen.x < limit::kScreenSide.min || start.screen.y > limit::kScreenSide.max) std::abort();
  if (start.seed > uint64_t(limit::kSeed.max)) std::abort();
  eng::Input input;
  float dt = 0;
  for (long f = 0; f < kFramesPlayed && replay->next(input, dt); ++f) {
    if (!inside(dt, limit::kFrameStep) || !inside(input.pointer.x, limit::kPointer) ||
        !inside(input.pointer.y, limit::kPointer) || !inside(input.keyAxes.x, limit::kAxis) ||
        !inside(input.keyAxes.y, limit::kAxis))
      std::abort();
  }
  return 0;
}
