#pragma once
// The SDK layer's state of one game, kept by its world on the persistent object "SdkState": the
// set-up its host gave hosts::startGame, the bridge that everyone uses (PellReceive::GetInstance)
// and the facade's events. Two worlds never see each other's. A world that was not started
// through hosts::startGame (a test's) gets the default set-up on first use: SDK on, no host.
#include <memory>

#include "platform/component.h"
#include "platform/ref.h"
#include "sdk/atomic_event.h"
#include "sdk/sdk_setup.h"

class PellReceive;

namespace eng {
class World;
}

namespace sdk {

class SdkState : public eng::Component {
 public:
  static constexpr const char* OBJECT_NAME = "SdkState";

  // The world's state, made on first use.
  static SdkState& of(eng::World& world);

  SdkState();
  SdkState(const SdkState& o);  // a copy keeps the set-up, not the bridge or the subscribers
  ~SdkState() override;

  SdkSetup setup;

  // The bridge: the one of the object "PellReceive" first made, else one of no object.
  eng::Ref bridgeObject;
  std::unique_ptr<PellReceive> detachedBridge;

  AtomicEvent<> OnVideoRewardSuccessEvent;
  AtomicEvent<bool> OnIOSPauseGameEvent;  // true: the host paused the game
  AtomicEvent<> OnRecordCompleteEvent;
};

}  // namespace sdk
