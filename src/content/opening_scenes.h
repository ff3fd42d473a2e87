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
// Warms the shared assets of the menu and the match, reporting 0..1 (runs on a worker thread).
void prepareSharedAssets(const std::function<void(float)>& progress);

}  // namespace content
