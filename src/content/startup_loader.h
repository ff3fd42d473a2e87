#pragma once
// The start-up object: loads the first game scene in the background, writes its progress to
// the debug log every frame, shows it on a slider and as a percentage, shows "100%" once the
// scene is ready and lets it take over one frame later.
//
// A host that steps frames faster than the wall clock (headless runs, tests) would otherwise
// show a loading screen for ever and reach the scene at a different frame in every run; the
// loader lets the frame clock run at most half a second ahead of the wall clock, then waits
// for the preparation inside that frame.
#include <chrono>
#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "platform/scene.h"

namespace content {

class StartupLoader : public eng::Behaviour {
 public:
  std::string address;     // the scene to load (a setting of the build)
  eng::Ref slider;         // object with the progress slider
  eng::Ref percent;        // object with the percentage label
  bool shownDone = false;  // "100%" is up; the scene activates in the next frame

  void onStart() override;
  void onFrame() override;
  // Fraction of the preparation done, 0..1.
  float fraction() const;
  // The percentage as shown: the fraction times 100, rounded to a whole number, then "%".
  static std::string percentText(float fraction);

 private:
  void keepPaceWithWallClock();
  std::shared_ptr<eng::SceneLoad> load_;
  std::chrono::steady_clock::time_point wallStart_;
  double frameStart_ = 0;
};

}  // namespace content
