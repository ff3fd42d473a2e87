#pragma once
// Frame time, unscaled time and the global time scale.

namespace eng {

struct Time {
  float timeScale = 1;          // 0 stops frame time and fixed steps; unscaled time runs on
  float deltaTime = 0;          // scaled seconds of this frame (the fixed step inside fixed steps)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  // Sums of many small steps: in single precision they fall behind after hours and stop
  // advancing at 2^19 seconds.
  double time = 0;                // scaled seconds since the world began
  double unscaledTime = 0;        // real seconds since the world began
  float fixedDeltaTime = 0.02f;   // length of one physics step
  int maxFixedStepsPerFrame = 8;  // catch-up bound after a long frame
  long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace eng
