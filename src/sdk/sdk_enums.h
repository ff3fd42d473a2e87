#pragma once
// Enumerations shared by the SDK layer. Values are fixed: the host and analytics read them.
#include <cstdint>

namespace Umbrix {

enum class SdkType : int32_t { None = 0, Pell = 1, Google = 2, IOS = 3, ByteDance = 4 };

enum class AppChannel : int32_t {
  Pell = 1,
  Google = 2,
  IOSInland = 3,
  IOSOverseas = 4,
  ByteDanceMiniGame = 5,
  Test = 6,
};

// Store ids the Android host reports for its sub-channel. The host may answer any number;
// a value outside this list is kept as it is.
enum class ChannelName : int32_t {
  UNKNOWN = -1,
  XIAO_MI = 1005,
  OPPO = 1007,
  VIVO = 1008,
  OTHER = 1238,
  HUA_WEI = 1012,
  HUA_WEI_FOREIGN = 1182,
};

enum class BannerType : int32_t { Bottom = 0, Top = 1 };

}  // namespace Umbrix
