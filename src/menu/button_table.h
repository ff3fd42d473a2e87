#pragma once
// What each menu button does, by the name of the pressed object.
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/game_object.h"

namespace menu {

class MainMenu;

using ButtonAction = std::function<void(MainMenu&, eng::GameObject& pressed)>;

const std::unordered_map<std::string, ButtonAction>& buttonTable();
// Runs the action of the pressed button's name; a name without one does nothing.
void runButton(MainMenu& menu, eng::GameObject& pressed);

}  // namespace menu
