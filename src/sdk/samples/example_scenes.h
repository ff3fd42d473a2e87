#pragma once
// The channel SDK's sample scenes: a selector that starts the SDK layer and leads to
// "ExampleAD", where buttons exercise the bridge directly.
namespace eng {
class World;
}

namespace sdk {

inline constexpr const char* kExampleSelectorScene = "ExampleScenes";
inline constexpr const char* kExampleAdScene = "ExampleAD";

void registerExampleScenes(eng::World& world);

}  // namespace sdk
