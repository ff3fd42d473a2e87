/*
 * Joins capability interfaces into one abstract type per platform kind. They add no methods, so a
 * concrete instance must override every inherited pure virtual before it can be created.
 */
#pragma once
// One interface per platform instance kind; each only combines capabilities.
#include "sdk/capabilities.h"

namespace Umbrix {

// Of the three kinds, only this one offers big native ads, a sub-channel and login.
class IPellSdk : public IBannerAd,
                 public IIntersAd,
                 public IVideoAd,
                 public IExit,
                 public IShuShuDotEventCaller,
                 public IBigNativeAd,
                 public IGetSubChannel,
                 public IHasGameCounsel,
                 public IInitializeSdk<FlagAction>,
                 public ILogin {};

class IGoolgeSdk : public IBannerAd,
                   public IIntersAd,
                   public IVideoAd,
                   public IExit,
                   public IShuShuDotEventCaller,
                   public IInitializeSdk<FlagAction> {};

// Has neither IExit nor the analytics interface, so callers cannot reach Exit or ShuShuDotEvent
// through this type.
class IByteDanceSdk : public IBannerAd,
                      public IIntersAd,
                      public IVideoAd,
                      public IHasGameCounsel,
                      public IByteDanceRecord,
                      public IInitializeSdk<FlagAction> {};

}  // namespace Umbrix
