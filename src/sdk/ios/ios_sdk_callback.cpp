/*
 * Turns the iOS host's named messages into stored game callbacks and into a pause that freezes
 * game time. StopGame and ResumeGame share one flag and one saved time scale, so they work as a
 * pair.
 */
#include "sdk/ios/ios_sdk_callback.h"

#include "platform/log.h"
#include "platform/message.h"
#include "platform/world.h"
#include "sdk/messages.h"
#include "sdk/umbrix_sdk.h"

namespace Umbrix {

ENG_MESSAGE(IOSSdkCallBack, VideoPlaybackComplete, kVideoPlaybackComplete);
ENG_MESSAGE(IOSSdkCallBack, IntersPlaybackComplete, kIntersPlaybackComplete);
ENG_MESSAGE(IOSSdkCallBack, StopGame, kStopGame);
ENG_MESSAGE(IOSSdkCallBack, ResumeGame, kResumeGame);

void IOSSdkCallBack::Initialize(Action videoSuccess, Action interSuccess) {
  _videoSuccessCallBack = std::move(videoSuccess);
  _interSuccessCallBack = std::move(interSuccess);
}

void IOSSdkCallBack::StopGame() {
  // A repeated stop must not save the scale again: it would store 0, and the resume would leave
  // time frozen.
  if (_isPauseByIOS) return;
  _isPauseByIOS = true;
  _cacheTimeScale = world().time.timeScale;
  world().time.timeScale = 0;
  eng::debugLog("##Umbrix IOS端暂停游戏");
  UmbrixSdk::InvokeIOSPauseEvent(world(), true);
}

void IOSSdkCallBack::ResumeGame() {
  if (!_isPauseByIOS) return;
  _isPauseByIOS = false;
  world().time.timeScale = _cacheTimeScale;
  eng::debugLog("##Umbrix IOS端恢复游戏");
  UmbrixSdk::InvokeIOSPauseEvent(world(), false);
}

}  // namespace Umbrix
