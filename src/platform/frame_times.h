#pragma once
// Main-thread time of each frame a host runs, on the steady clock: the whole world frame (the
// update and the building and submitting of the draw) and the draw's part of it. Every host
// times the same span the same way, so a run on one host can be set against a run on another.
// The samples stay in memory while the frames run and are written once at the end, so the
// writing costs no frame anything.
#include <chrono>
#include <string>
#include <vector>

namespace eng {

class FrameTimes {
 public:
  void startFrame() { frameStart_ = Clock::now(); }
  void startDraw() { drawStart_ = Clock::now(); }
  void endDraw() { drawMs_ += msSince(drawStart_); }
  void endFrame();

  // One JSON line a frame, in the order run:
  //   {"kind":"frame","frame":INDEX,"ms":WHOLE_FRAME,"drawMs":DRAW_PART}
  // The file is written whole; false (and nothing said) when it can't be.
  bool write(const std::string& path) const;

 private:
  using Clock = std::chrono::steady_clock;
  static double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  }
  struct Sample {
    double ms = 0;
    double drawMs = 0;
  };
  std::vector<Sample> samples_;
  Clock::time_point frameStart_, drawStart_;
  double drawMs_ = 0;  // the current frame's, summed over its draws
};

}  // namespace eng
