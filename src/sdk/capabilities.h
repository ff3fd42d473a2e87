/*
 * Declares what a platform instance can be asked to do as small abstract interfaces, so that each
 * platform type inherits just the groups it serves. Requests such as ShowVideo return nothing; in
 * the Pell and iOS instances the video outcome comes back through a callback supplied at
 * initialisation. Login and ShareRecord instead take their continuations with the call. Virtual
 * destructors let an instance be deleted through an interface pointer.
 */
#pragma once
// Small capability interfaces; each platform instance kind combines the ones it serves.
#include <optional>
#include <string>
#include <vector>

#include "sdk/dot_value.h"
#include "sdk/sdk_callbacks.h"
#include "sdk/sdk_enums.h"

namespace eng {
class World;
}

namespace Umbrix {

class IBannerAd {
 public:
  virtual ~IBannerAd() = default;
  virtual void ShowBanner(BannerType bannerType) = 0;
  virtual void HideBanner() = 0;
};

class IBigNativeAd {
 public:
  virtual ~IBigNativeAd() = default;
  virtual bool GetBigNativeFlag() = 0;
  virtual void ShowBigNative() = 0;
  virtual void HideBigNative() = 0;
};

class IByteDanceRecord {
 public:
  virtual ~IByteDanceRecord() = default;
  virtual bool CanRecord() = 0;
  virtual bool StartRecord() = 0;
  virtual bool StopRecord() = 0;
  virtual bool CanShareRecord() = 0;
  virtual float GetRecordDuration() = 0;
  // The three outcomes have separate continuations, and fail alone is a TextAction.
  virtual void ShareRecord(Action success, TextAction fail, Action cancel, const std::string& title,
                           const std::vector<std::string>& topics) = 0;
  virtual void ClearRecord() = 0;
};

class IExit {
 public:
  virtual ~IExit() = default;
  virtual void Exit() = 0;
  // The Pell instance puts this question to the bridge on each call, so the answer need not be
  // treated as a constant.
  virtual bool IsSupportExit() = 0;
};

class IGetSubChannel {
 public:
  virtual ~IGetSubChannel() = default;
  // The Pell instance casts a host integer to this type, so a switch over the result needs a
  // default branch.
  virtual ChannelName GetChannelName() = 0;
};

class IHasContactUs {
 public:
  virtual ~IHasContactUs() = default;
  virtual bool HasContactUs() = 0;
};

class IHasGameCounsel {
 public:
  virtual ~IHasGameCounsel() = default;
  virtual bool HasGameCounsel() = 0;
};

class IHasMoreGameButton {
 public:
  virtual ~IHasMoreGameButton() = default;
  virtual bool HasMoreGameButton() = 0;
};

class IHasProtocol {
 public:
  virtual ~IHasProtocol() = default;
  virtual bool HasProtocol() = 0;
};

class IOpenProtocol {
 public:
  virtual ~IOpenProtocol() = default;
  virtual void OpenProtocol() = 0;
};

class IOpenMoreGame {
 public:
  virtual ~IOpenMoreGame() = default;
  virtual void OpenMoreGame() = 0;
};

class IOpenReview {
 public:
  virtual ~IOpenReview() = default;
  virtual void OpenReview() = 0;
};

// Declared but not defined: only the one- and two-argument specialisations below can be used, and
// another argument count fails to compile.
template <class... Args>
class IInitializeSdk;

template <class T>
class IInitializeSdk<T> {
 public:
  virtual ~IInitializeSdk() = default;
  virtual void InitializeSdk(eng::World& world, T arg) = 0;  // its objects go into world
};

// Unlike the one-argument form, this passes no world implicitly; an implementation that needs one
// must take it as T1 or T2.
template <class T1, class T2>
class IInitializeSdk<T1, T2> {
 public:
  virtual ~IInitializeSdk() = default;
  virtual void InitializeSdk(T1 arg1, T2 arg2) = 0;
};

class IIntersAd {
 public:
  virtual ~IIntersAd() = default;
  virtual bool GetIntersFlag() = 0;
  virtual void ShowInters() = 0;
  // The scene name is a hint an implementation may drop: the Pell instance treats both forms
  // alike.
  virtual void ShowInters(const std::string& sceneName) = 0;
};

class ILogin {
 public:
  virtual ~ILogin() = default;
  // The Pell instance keeps both continuations after a result, so either may run more than once;
  // what they capture must stay valid.
  virtual void Login(Action success, Action fail) = 0;
};

class IVideoAd {
 public:
  virtual ~IVideoAd() = default;
  virtual void ShowVideo(const std::string& sceneName) = 0;
  virtual void ShowVideo() = 0;
  virtual bool GetVideoFlag() = 0;
};

// Analytics events. An absent text value (nullopt) is passed on as it is.
class IShuShuDotEventCaller {
 public:
  virtual ~IShuShuDotEventCaller() = default;
  virtual void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                              const std::optional<std::string>& value) = 0;
  // Overloads are chosen by the argument's exact type. A double is ambiguous between float and
  // int32_t and needs a cast, while a bool is promoted to int32_t.
  virtual void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                              float value) = 0;
  virtual void ShuShuDotEvent(const std::string& eventName, const std::string& dataFieldName,
                              int32_t value) = 0;
  virtual void ShuShuDotEvent(const std::string& eventName, const std::vector<DotValue>& keyValues) = 0;
};

}  // namespace Umbrix
