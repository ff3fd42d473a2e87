#pragma once
// Services of the device the game runs on, behind one narrow interface.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// An HTTP GET running off the frame loop. Read status and body once done is true.
struct HttpRequest {
  std::atomic<bool> done{false};
  int status = 0;  // 0 when no answer came (time-out, no network)
  std::string body;
  std::string error;  // why there was no answer
};

class Device {
 public:
  virtual ~Device() = default;
  virtual int dayOfMonth() = 0;              // 1..31, local clock
  virtual std::string systemLanguage() = 0;  // English name: "Chinese", "Russian", "English", ...
  virtual void openUrl(const std::string& url) = 0;
  virtual std::shared_ptr<HttpRequest> httpGet(const std::string& url, float timeoutSeconds) = 0;
};

// The day of the month, 1..31, on the local clock of C's localtime: for hosts whose system has it.
int localDayOfMonth();

// A settable device for tests and headless runs.
class FakeDevice : public Device {
 public:
  int day = 1;
  std::string language = "Chinese";  // the scenes' own language: tests read their texts
  std::vector<std::string> openedUrls;
  int httpStatus = 200;  // answer given to every request
  std::string httpBody;
  bool httpAnswers = true;  // false leaves requests pending for ever
  std::vector<std::string> requestedUrls;

  int dayOfMonth() override { return day; }
  std::string systemLanguage() override { return language; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::shared_ptr<HttpRequest> httpGet(const std::string& url, float timeoutSeconds) override;
};

}  // namespace eng
