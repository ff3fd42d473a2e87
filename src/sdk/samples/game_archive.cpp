/*
 * Stores and fetches a game archive through the bridge: the buttons use fixed sample values under
 * version "1", and the answer returns to onCallBack because onStart registers this object as
 * archive listener.
 */
#include "sdk/samples/game_archive.h"

#include "platform/json.h"
#include "platform/log.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"
#include "sdk/samples/click_button.h"

void GameArchive::onStart() {
  PellReceive::GetInstance(world()).initGetGameArchiveListener(this);
  sdk::bindClick(Setbutton, [this] { setGameArchive("1", "1111"); });
  sdk::bindClick(Getbutton, [this] { getGameArchive("1"); });
}

void GameArchive::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
  PellReceive::GetInstance(world()).setGameArchive(GameArchiveVersion, data);
}

void GameArchive::getGameArchive(const std::string& GameArchiveVersion) {
  PellReceive::GetInstance(world()).SendMessageToAndroid(SendAndroid::getGameArchive, GameArchiveVersion);
}

void GameArchive::onCallBack(int, std::string msg) {
  eng::debugLog("msg::::::::::" + msg);
  eng::debugLog("游戏数据" + msg);
  const auto doc = eng::Json::parse(msg);
  if (!doc || !doc->isObject()) return;
  const eng::Json* archive = doc->find("gameArchive");
  if (!archive) return;
  // A string archive is logged as its plain text, other values as JSON: {"gameArchive":"1111"}
  // gives 1111 without quotes.
  eng::debugLog("存档数据" + (archive->isString() ? archive->text : archive->dump()));
}
