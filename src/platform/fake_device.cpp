#include "platform/device.h"

namespace eng {

std::shared_ptr<HttpRequest> FakeDevice::httpGet(const std::string& url, float) {
  requestedUrls.push_back(url);
  auto r = std::make_shared<HttpRequest>();
  if (httpAnswers) {
    r->status = httpStatus;
    r->body = httpBody;
    r->done = true;
  }
  return r;
}

}  // namespace eng
