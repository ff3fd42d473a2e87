#pragma once
// Templates and scene objects of the crowds: the generic pet, the skins, the shared effects and
// the leaders with their counter boxes.
#include <string>
#include <vector>

#include "platform/world.h"

namespace match {
class Controll;
}

namespace content {

// Pets are separation bodies that keep off the ground; leaders walk on it.
void configureCrowdPhysics(eng::World& w);
// A static floor of the given half size on the ground layer.
eng::Ref makeGround(eng::World& w, float halfSize);
// The generic pet every leader makes its own pet template from.
eng::Ref makePetTemplate(eng::World& w);
// Skin templates, each with a child "Cube" whose three materials dress the leader and its pets.
std::vector<eng::Ref> makeSkinTemplates(eng::World& w, int count);
// The object "SkinCollector" holding the skin list.
eng::Ref makeSkinCollector(eng::World& w, std::vector<eng::Ref> skins);
// The shared effects "killEffect" and "newPetEffect", parked until the crowd code moves them.
void makeSharedEffects(eng::World& w);
// The floating-text template "textCountPet", kept out of view.
eng::Ref makeFloatingText(eng::World& w);

struct LeaderSpec {
  std::string name;  // "Hero", or a bot name beginning with a digit
  bool bot = false;
  eng::Vec3 position{0};
  eng::Ref petTemplate;
  int maxMinions = 2;
  float speed = 1;
  eng::Ref joystickBase;  // the player's only
  eng::Ref joystickStick;
  float fieldLimit = 0;  // the fence: |x| and |z| the leader and its pets keep within; 0 none
  int rival = -1;        // with the colour-safe setting on: the leader's colour and symbol (0 the player)
};

// A leader with its body, counter box, labels, win sound and pet container. It is left
// inactive so the caller can add more behaviours before its set-up runs; activate it then.
match::Controll& makeLeader(eng::World& w, const LeaderSpec& desc);

}  // namespace content
