#pragma once
// The interface scenes around the menu: the start-up scene, which loads the first game scene
// with a progress bar, and the opening screen "main", which leads to the menu.
#include "platform/world.h"

namespace content {

inline constexpr const char* kStartupScene = "startup";
inline constexpr const char* kOpeningScene = "main";
// The first game scene the start-up scene loads: a setting of the build.
inline constexpr const char* kFirstGameScene = kOpeningScene;

void buildStartupScene(eng::World& w);
void buildOpeningScene(eng::World& w);
// The steps that warm the shared assets of the menu and the match (run off the frame).
std::vector<std::function<void()>> sharedAssetSteps();

}  // namespace content
