/*
 * Acts as the player by reading the match's state before each frame and setting the pointer and
 * the joystick axes. A tap takes two frames, a press and then a release, and the release frame
 * does nothing else. Until the tutorial flag changes only the opening tap is made; after that
 * steering and the taps at half time and on the offers take over.
 */
#include "app/balance_player.h"

#include "app/autopilot.h"
#include "match_flow/main_system.h"
#include "match_flow/named_objects.h"
#include "platform/camera.h"
#include "sdk/named_objects.h"

namespace app {

namespace {

// Panels pop in from nothing; a person taps once they have grown.
constexpr int kPanelSettleFrames = 40;

}  // namespace

void BalancePlayer::tapAt(eng::World& world, eng::Vec2 pixel) {
  world.input.pressPointer(pixel);
  releaseNext_ = true;
}

void BalancePlayer::tapButton(eng::World& world, const std::string& name) {
  eng::GameObject* button = world.find(name).get();
  eng::Camera* camera = world.mainCamera();
  if (!button || !camera) return;
  // Counts only calls that find the button and a camera: the 40th taps. The count then restarts,
  // so the next button gets its own wait.
  if (++panelFrames_ < kPanelSettleFrames) return;
  panelFrames_ = 0;
  if (auto at = camera->worldToScreen(button->position(), world.screenSize)) tapAt(world, *at);
}

void BalancePlayer::beforeFrame(eng::World& world) {
  if (releaseNext_) {
    world.input.releasePointer();
    releaseNext_ = false;
    // The axes aren't touched here, so the crowd keeps its heading through a release.
    return;
  }
  eng::GameObject* system = world.find(Umbrix::kMainSystemObject).get();
  auto* main = system ? system->get<match_flow::MainSystem>() : nullptr;
  if (!main) return;
  const eng::Vec2 middle = world.screenSize * 0.5f;
  if (main->tutorBool == 0) {
    if (world.time.time >= wait_) {
      tapAt(world, middle);
      firstTap_ = world.time.time;
    }
    return;
  }
  if (mode_ == PlayerMode::Autopilot) steer(world);
  if (main->stepGame == 0 && main->ht == 2 && main->ht2 == 0)
    tapAt(world, middle);
  else if (main->ht2 == 1)
    tapButton(world, match_flow::kNoCrowdButton);
  else if (world.find(match_flow::kExtraTimeObject))
    tapButton(world, match_flow::kNoExtraTimeButton);
}

void BalancePlayer::steer(eng::World& world) { world.input.keyAxes = autopilot_.direction(world); }

}  // namespace app
