#pragma once
// The start-up object: loads the first game scene in the background, writes its progress to
// the debug log every frame, shows it on a slider and as a percentage, shows "100%" once the
// scene is ready and lets it take over one frame later.
#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "platform/scene.h"

namespace content {

class StartupLoader : public eng::Behaviour {
 public:
  std::string address;  // the scene to load (a setting of the build)
  eng::Ref slider;      // object with the progress slider
  eng::Ref percent;     // object with the percentage label
  bool shownDone = false;  // "100%" is up; the scene activates in the next frame

  void onStart() override;
  void onFrame() override;
  // Fraction of the preparation done, 0..1.
  float fraction() const;
  // The percentage as shown: the fraction times 100, rounded to a whole number, then "%".
  static std::string percentText(float fraction);

 private:
  std::shared_ptr<eng::SceneLoad> load_;
};

}  // namespace content
