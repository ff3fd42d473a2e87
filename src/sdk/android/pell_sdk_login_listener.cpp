#include "sdk/android/pell_sdk_login_listener.h"

#include "sdk/android/pell_receive.h"

namespace Umbrix {

void PellSdkLoginListener::InitSDKFail() { PellReceive::GetInstance(world()).isLogin = false; }

void PellSdkLoginListener::LoginSuccess() {
  Run(OnLoginResult, true);
  PellReceive::GetInstance(world()).isLogin = true;
}

// Reached by a failed login, a logout and a switch of account alike: tell the host the
// player is out.
void PellSdkLoginListener::LoginFail() {
  PellReceive& bridge = PellReceive::GetInstance(world());
  bridge.isLogin = false;
  bridge.onLogout();
  Run(OnLoginResult, false);
}

}  // namespace Umbrix
