#pragma once
// Sample ad listener; the controls of the scene "ExampleAD" call its operations.
#include "sdk/android/ad_listener.h"

class ExampleAd : public ADListener {
 public:
  void onStart() override;
  void ShowBanner();
  void HideBanner();
  void ShowSplash();
  void ShowReward();
  void Showinter();
  void RewardVideo(std::string code) override;
};
