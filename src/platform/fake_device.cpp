#include "platform/device.h"
#include "platform/recent_records.h"

namespace eng {

std::shared_ptr<HttpRequest> FakeDevice::httpGet(const std::string& url, float) {
  keepRecent(requestedUrls, url);
  auto r = std::make_shared<HttpRequest>();
  if (httpAnswers) {
    r->status = httpStatus;
    r->body = httpBody;
    r->done = true;
  }
  return r;
}

}  // namespace eng
