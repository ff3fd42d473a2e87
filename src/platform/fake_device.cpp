/*
 * Reads the local day of the month and gives canned HTTP answers, complete before the call
 * returns.
 */
#include <ctime>

#include "platform/device.h"
#include "platform/recent_records.h"

namespace eng {

int localDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

std::shared_ptr<HttpRequest> FakeDevice::httpGet(const std::string& url, float) {
  keepRecent(requestedUrls, url);
  auto r = std::make_shared<HttpRequest>();
  if (httpAnswers) {
    r->status = httpStatus;
    r->body = httpBody;
    // Set last, so whoever sees done also sees status and body.
    r->done = true;
  }
  return r;
}

}  // namespace eng
