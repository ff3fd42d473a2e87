#pragma once
// Result codes the Android host sends back in the "type" member of its messages.
#include <cstdint>

struct FromAndroid {
  static constexpr int32_t InitSDKSuccessful = 0;
  static constexpr int32_t InitSDKFail = 1;
  static constexpr int32_t LoginSuccess = 2;
  static constexpr int32_t LoginFail = 3;
  static constexpr int32_t Exit = 4;
  static constexpr int32_t onResult = 7;
  static constexpr int32_t onResourceResult = 8;
  static constexpr int32_t logoutResult = 9;
  static constexpr int32_t onSwitchAccount = 10;
  static constexpr int32_t getGameArchive = 11;
};
