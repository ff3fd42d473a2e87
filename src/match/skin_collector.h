#pragma once
// The ordered list of skin templates of a scene; a skin is known by its index in it.
#include <vector>

#include "platform/behaviour.h"

namespace match {

class SkinCollector : public eng::Behaviour {
 public:
  std::vector<eng::Ref> skins;  // scene: skin templates, index = skin number
};

}  // namespace match
