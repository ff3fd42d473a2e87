/*
 * Gives the game its date, language, browser and HTTP access on a desktop. Work that would block,
 * a transfer or the wait for the browser launcher, runs on a worker thread of its own, and the
 * destructor joins them all. An HTTP caller gets its request object at once and finds the outcome
 * in it when done is set. Offline, neither a thread nor a process is started.
 */
#include "platform/desktop/desktop_device.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/locale_language.h"
#include "platform/log.h"

extern char** environ;

namespace desktop {

namespace {

using eng::debugLog;
using eng::Device;
using eng::HttpRequest;

// libcurl treats a returned count other than the one it passed as a failed write and ends the
// transfer.
size_t collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

class SystemDevice : public Device {
 public:
  SystemDevice(bool online, std::string languageCode)
      : online_(online), languageCode_(std::move(languageCode)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
  }
  ~SystemDevice() override {
    // Every transfer must be over before curl_global_cleanup(), so this can wait as long as a
    // request's timeout or until a launcher exits.
    for (auto& t : workers_) t.join();
    curl_global_cleanup();
  }

  int dayOfMonth() override { return eng::localDayOfMonth(); }

  std::string systemLanguage() override {
    if (!languageCode_.empty()) return eng::languageOfLocale(languageCode_);
    // The first variable that names a real locale wins: LC_ALL=C with LANG=de_DE.UTF-8 gives the
    // language of de_DE.UTF-8.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
      if (const char* v = std::getenv(var); v && *v && std::string(v) != "C" && std::string(v) != "POSIX")
        return eng::languageOfLocale(v);
    return "English";
  }

  void openUrl(const std::string& url) override {
    // The address goes to the browser launcher as one argument; no shell sees it.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    if (!online_) {
      debugLog("open page (offline): " + url);
      return;
    }
    pid_t pid;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // A worker reaps the launcher with waitpid, so it leaves no zombie and the caller doesn't
    // wait.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
      workers_.emplace_back([pid] {
        int status;
        waitpid(pid, &status, 0);
      });
  }

  std::shared_ptr<HttpRequest> httpGet(const std::string& url, float timeoutSeconds) override {
    auto request = std::make_shared<HttpRequest>();
    if (!online_) {
      request->error = "offline";
      request->done = true;
      return request;
    }
    // The thread holds its own reference, so the request outlives a caller that drops it.
    workers_.emplace_back([request, url, timeoutSeconds] {
      CURL* curl = curl_easy_init();
      if (!curl) {
        request->error = "no HTTP client";
        request->done = true;
        return;
      }
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutSeconds * 1000));
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request->body);
      const CURLcode rc = curl_easy_perform(curl);
      // An HTTP error such as 404 is still CURLE_OK: it arrives as a status, and error is kept for
      // transfers that failed.
      if (rc == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        request->status = int(status);
      } else {
        request->error = curl_easy_strerror(rc);
      }
      curl_easy_cleanup(curl);
      request->done = true;
    });
    return request;
  }

 private:
  bool online_;
  std::string languageCode_;  // "en", "zh", ...: chosen by the player over the system's
  std::vector<std::thread> workers_;
};

}  // namespace

std::unique_ptr<eng::Device> makeDesktopDevice(bool online, const std::string& languageCode) {
  return std::make_unique<SystemDevice>(online, languageCode);
}

}  // namespace desktop
