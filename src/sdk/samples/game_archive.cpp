#include "sdk/samples/game_archive.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"
#include "sdk/samples/click_button.h"

void GameArchive::onStart() {
  PellReceive::GetInstance().initGetGameArchiveListener(this);
  sdk::bindClick(Setbutton, [this] { setGameArchive("1", "1111"); });
  sdk::bindClick(Getbutton, [this] { getGameArchive("1"); });
}

void GameArchive::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
  PellReceive::GetInstance().setGameArchive(GameArchiveVersion, data);
}

void GameArchive::getGameArchive(const std::string& GameArchiveVersion) {
  PellReceive::GetInstance().SendMessageToAndroid(SendAndroid::getGameArchive, GameArchiveVersion);
}

void GameArchive::onCallBack(int, std::string msg) {
  eng::debugLog("msg::::::::::" + msg);
  eng::debugLog("游戏数据" + msg);
  const nlohmann::json doc = nlohmann::json::parse(msg, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return;
  const auto archive = doc.find("gameArchive");
  if (archive == doc.end()) return;
  eng::debugLog("存档数据" + (archive->is_string() ? archive->get<std::string>() : archive->dump()));
}
