#pragma once
// Gives a bot leader its nickname, in the language of the game's texts, when the bot is created,
// then removes itself. No two leaders of a match share a name: a drawn name already taken by a
// leader named before moves on to the next free one.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace match {

class Names : public eng::Behaviour {
 public:
  std::vector<eng::Ref> namedBefore;  // scene: the leaders of the match named before this one

  void onCreate() override;
};

}  // namespace match
