#pragma once
// Gives a bot leader its nickname when the bot is created, then removes itself.
#include "platform/behaviour.h"

namespace match {

class Names : public eng::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace match
