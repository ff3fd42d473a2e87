#pragma once
// Which host the game runs inside. The SDK facade builds its platform instance from it.
namespace sdk {

enum class HostPlatform { Other, Android, IOS };

}  // namespace sdk
