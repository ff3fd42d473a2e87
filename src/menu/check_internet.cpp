/*
 * Runs one HTTP request at a time from the frame loop and turns its answer into a yes or no.
 */
#include "menu/check_internet.h"

#include "menu/web_addresses.h"
#include "platform/device.h"
#include "platform/world.h"

namespace menu {

namespace {
constexpr float kProbeEvery = 80;
constexpr float kRequestTimeout = 10;  // well under the probe period, so probes never overlap
constexpr size_t kBlockSize = 80;
constexpr const char* kMarker = "schema.org/WebPage";
}  // namespace

void CheckInternet::onFrame() {
  timer -= world().time.deltaTime;
  // timer starts at 0, so the first probe goes out as soon as time moves.
  if (timer < 0) {
    timer = kProbeEvery;
    GetHtmlFromUri(kConnectivityTestUrl);
  }
  if (pending_ && pending_->done) {
    // A failed request gives an empty block, which lacks the marker, so the status becomes false.
    InternetStatus = FirstBlock(*pending_).find(kMarker) != std::string::npos;
    pending_.reset();
  }
}

void CheckInternet::GetHtmlFromUri(const std::string& resource) {
  pending_ = world().device().httpGet(resource, kRequestTimeout);
}

std::string CheckInternet::FirstBlock(const eng::HttpRequest& answer) {
  if (answer.status < 200 || answer.status > 298) return "";
  return answer.body.substr(0, kBlockSize);
}

}  // namespace menu
