/*
 * Creates or finds the SDK facade, builds it and logs in, then keeps its own object across scene
 * loads.
 */
#include "sdk/samples/pell_sdk.h"

#include "platform/game_object.h"
#include "sdk/umbrix_sdk.h"

void PellSDK::onStart() {
  Umbrix::UmbrixSdk& sdk = Umbrix::UmbrixSdk::Instance(world());
  sdk.Build();
  // Null makes both callbacks empty, so the outcome is not reported here.
  sdk.Login(nullptr, nullptr);
  gameObject().dontDestroyOnLoad = true;
}
