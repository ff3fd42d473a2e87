#pragma once
// The connectivity probe: every 80 s it fetches the test page and records whether the page's
// first block names "schema.org/WebPage". The request runs off the frame loop; the answer is
// read in the first frame after it arrived.
#include <memory>
#include <string>

#include "platform/behaviour.h"

namespace eng {
struct HttpRequest;
}

namespace menu {

class CheckInternet : public eng::Behaviour {
 public:
  float timer = 0;              // seconds to the next probe
  bool InternetStatus = false;  // result of the last probe that answered

  void onFrame() override;
  // Starts fetching resource; the answer is read by a later frame.
  void GetHtmlFromUri(const std::string& resource);
  // The first block (at most 80 bytes) of an answer with status 200..298; else "".
  static std::string FirstBlock(const eng::HttpRequest& answer);

 private:
  std::shared_ptr<eng::HttpRequest> pending_;
};

}  // namespace menu
