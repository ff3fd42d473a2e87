#pragma once
// The two ways the menu asks the SDK facade for an advertisement.
#include <functional>
#include <string>

namespace eng {
class World;
}

namespace menu {

// Rewarded video: with a video ready the reward runs once it was watched to the end (maybe
// frames later, after the player left the page); without one the tip "暂无广告,请稍后!" shows.
void requestVideo(eng::World& world, const std::string& placement, std::function<void()> reward);
// Interstitial: shown when one is ready, else nothing.
void requestInters(eng::World& world, const std::string& placement);

}  // namespace menu
