/*
 * Registers itself as the bridge's login listener and keeps the bridge's isLogin in step with the
 * results: success sets it, failure and logout clear it.
 */
#include "sdk/samples/example_login.h"

#include "platform/log.h"
#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"

void ExampleLogin::onStart() { PellReceive::GetInstance(world()).initLoginListener(this); }
void ExampleLogin::login() { PellReceive::GetInstance(world()).Login(); }
void ExampleLogin::InitSDKSuccessful() { eng::debugLog("初始化成功"); }
void ExampleLogin::InitSDKFail() { eng::debugLog("初始化失败"); }

void ExampleLogin::LoginSuccess() {
  eng::debugLog("登录成功");
  PellReceive::GetInstance(world()).isLogin = true;
}

void ExampleLogin::LoginFail() {
  eng::debugLog("登录失败");
  PellReceive::GetInstance(world()).isLogin = false;
}

void ExampleLogin::onSwitchAccount() {
  eng::debugLog("切换账户");
  PellReceive::GetInstance(world()).switchAccount();
}

void ExampleLogin::onLogout() {
  eng::debugLog("登出账户");
  PellReceive& bridge = PellReceive::GetInstance(world());
  // Cleared first, so code run by the bridge's onLogout() already sees the player as logged out.
  bridge.isLogin = false;
  bridge.onLogout();
}

void ExampleLogin::time() {
  // The lambda uses this after the delay, so the object's ref is handed over with it.
  world().after(gameObject().ref(), kQueryDelaySeconds, [this] {
    PellReceive::GetInstance(world()).SendMessageToAndroid(SendAndroid::queryGameData, kQueryVersion);
  });
}
