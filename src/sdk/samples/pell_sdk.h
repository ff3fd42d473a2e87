#pragma once
// Starts the SDK layer and logs the player in when its scene starts.
#include "platform/behaviour.h"

class PellSDK : public eng::Behaviour {
 public:
  void onStart() override;
};
