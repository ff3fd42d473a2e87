/*
 * Numbers the outgoing requests, separately from the incoming FromAndroid codes: 1 is Login here
 * but InitSDKFail there. A request and its result needn't share a number either, as getGameArchive
 * goes out as 26 and comes back as 11.
 */
#pragma once
// Request codes the game sends to the Android host.
#include <cstdint>

struct SendAndroid {
  static constexpr int32_t InitSDK = 0;
  static constexpr int32_t Login = 1;
  static constexpr int32_t ShowInterVideo = 3;
  static constexpr int32_t BannerAD = 4;
  static constexpr int32_t ShowRewardedVideo = 5;
  static constexpr int32_t Exit = 8;
  static constexpr int32_t ShowSplash = 11;
  static constexpr int32_t queryGameData = 12;
  static constexpr int32_t OpenMoment = 13;
  static constexpr int32_t HideBanner = 14;
  // PellReceive gets this flag through a named host question, not by sending this code.
  static constexpr int32_t getBigNativeFlag = 15;
  static constexpr int32_t hideBigNative = 16;
  static constexpr int32_t checkBigNative = 17;
  static constexpr int32_t OpenMoreGame = 18;
  static constexpr int32_t showBigNative = 19;
  static constexpr int32_t UmCustomEvent = 20;
  static constexpr int32_t UmCustomEvents = 21;
  static constexpr int32_t switchAccount = 22;
  static constexpr int32_t onLogout = 23;
  static constexpr int32_t UmRegisterEvent = 24;
  static constexpr int32_t setGameArchive = 25;
  static constexpr int32_t getGameArchive = 26;
};
