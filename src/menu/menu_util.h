#pragma once
// Small helpers the menu behaviours share: lookups by name, labels, tints and hiding.
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"

namespace menu {

// The active object of that name in the world, or nullptr.
eng::GameObject* named(const eng::World& world, const std::string& name);
void setText(eng::GameObject* o, const std::string& text);
std::string textOf(const eng::GameObject* o);
void tint(eng::GameObject* o, eng::Color c);
eng::Color tintOf(const eng::GameObject* o);
// Moves the object along its own up axis (999 takes it out of view).
void moveUp(eng::GameObject* o, float distance);

}  // namespace menu
