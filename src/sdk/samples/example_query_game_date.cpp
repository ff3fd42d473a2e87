#include "sdk/samples/example_query_game_date.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"

void ExamplequeryGameDate::onStart() { PellReceive::GetInstance().initQueryGameDataListener(this); }

void ExamplequeryGameDate::getDownloadUrl(const std::string& Url) {
  PellReceive::GetInstance().SendMessageToAndroid(SendAndroid::queryGameData, Url);
}

void ExamplequeryGameDate::onCallBack(int, std::string msg) {
  eng::debugLog("msg::::::::::" + msg);
  const nlohmann::json doc = nlohmann::json::parse(msg, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return;
  const auto data = doc.find("data");
  if (data == doc.end() || !data->is_array() || data->empty() || !(*data)[0].is_object()) return;
  const auto url = (*data)[0].find("fileUrl");
  if (url == (*data)[0].end() || !url->is_string()) return;
  eng::debugLog("url为这个" + url->get<std::string>());
}
