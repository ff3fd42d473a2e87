#pragma once
// Sample login listener.
#include "sdk/android/login_listener.h"

class ExampleLogin : public LoginListener {
 public:
  static constexpr float kQueryDelaySeconds = 2;
  static constexpr const char* kQueryVersion = "1.0.8";

  void onStart() override;
  void login();
  void InitSDKSuccessful() override;
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;
  void onSwitchAccount();
  void onLogout();
  // Waits kQueryDelaySeconds of game time, then asks for the resources of kQueryVersion.
  void time();
};
