#pragma once
// The game's view of the Android host: the engine's player class, whose static field holds
// the current host activity, and the activity's methods called by name. A phone build's host
// hands the real activity to hosts::startGame (SdkSetup); the desktop build hands its simulator.
#include <string>
#include <variant>
#include <vector>

namespace eng {
class World;
}

namespace sdk {

// An argument or answer of a host method; monostate for a method that answers nothing.
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;
using HostArgs = std::vector<HostValue>;

class AndroidActivity {
 public:
  virtual ~AndroidActivity() = default;
  // An instance method of the activity. Unknown methods answer nothing.
  virtual HostValue call(const std::string& method, const HostArgs& args) = 0;
  // A static method of the activity's class.
  virtual HostValue callStatic(const std::string& method, const HostArgs& args) = 0;
};

// The engine's player class on the host side.
struct AndroidPlayerClass {
  AndroidActivity* currentActivity = nullptr;  // the static current-activity field
};

inline constexpr const char* kAndroidPlayerClassName = "eng.android.GamePlayerActivity";

// The world's class of that name, or nullptr for a name the host has no class of. Its current
// activity is null when the game runs without an Android host.
AndroidPlayerClass* findAndroidClass(eng::World& world, const std::string& name);

// Host method names the game uses.
inline constexpr const char* kReciveMessageFromOruna = "ReciveMessageFromOruna";
inline constexpr const char* kGetVideoFlag = "getVideoFlag";
inline constexpr const char* kGetIntersFlag = "getIntersFlag";
inline constexpr const char* kGetBigNativeFlag = "getBigNativeFlag";
inline constexpr const char* kIsSupportExit = "isSupportExit";
inline constexpr const char* kRequestChannelValue = "requestChannelValue";

}  // namespace sdk
