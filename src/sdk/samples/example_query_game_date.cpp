/*
 * Sends the given text to the host as a game-data query and reads a download url from the JSON
 * answer arriving in onCallBack.
 */
#include "sdk/samples/example_query_game_date.h"

#include "platform/json.h"
#include "platform/log.h"
#include "sdk/android/pell_receive.h"
#include "sdk/android/send_android.h"

void ExamplequeryGameDate::onStart() { PellReceive::GetInstance(world()).initQueryGameDataListener(this); }

void ExamplequeryGameDate::getDownloadUrl(const std::string& Url) {
  PellReceive::GetInstance(world()).SendMessageToAndroid(SendAndroid::queryGameData, Url);
}

void ExamplequeryGameDate::onCallBack(int, std::string msg) {
  eng::debugLog("msg::::::::::" + msg);
  const auto doc = eng::Json::parse(msg);
  if (!doc || !doc->isObject()) return;
  const eng::Json* data = doc->find("data");
  // An empty array must stop here, before items[0] is read. Only the first item counts:
  // {"data":[{"fileUrl":"a"}]} yields a.
  if (!data || !data->isArray() || data->items.empty()) return;
  const eng::Json* url = data->items[0].find("fileUrl");
  if (!url || !url->isString()) return;
  eng::debugLog("url为这个" + url->text);
}
