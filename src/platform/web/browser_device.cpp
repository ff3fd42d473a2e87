/*
 * Answers the game's device questions from the page: date, language, links, HTTP and the ad slot.
 * A request is returned at once, unfinished, and kept under its id until the page's answer fills
 * in the caller's shared copy and removes the entry.
 */
#include "platform/web/browser_device.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "platform/locale_language.h"
#include "platform/web/browser_ad_slot.h"

extern "C" {
char* fc_language();
void fc_open_url(const char* url);
void fc_http_get(int id, const char* url, int timeoutMs);
void fc_page_language(const char* code);
}

namespace web {

namespace {

// Requests waiting for fetch, by id; the page answers through fc_http_done.
std::map<int, std::shared_ptr<eng::HttpRequest>> g_pending;
int g_nextId = 1;

class BrowserDevice : public eng::Device {
 public:
  int dayOfMonth() override { return eng::localDayOfMonth(); }

  std::string systemLanguage() override {
    char* tag = fc_language();
    const std::string language = eng::languageOfLocale(tag);
    // The page's string is this function's to free, and only after the language has been read from
    // it.
    std::free(tag);
    return language;
  }

  void openUrl(const std::string& url) override {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    fc_open_url(url.c_str());
  }

  std::shared_ptr<eng::HttpRequest> httpGet(const std::string& url, float timeoutSeconds) override {
    auto request = std::make_shared<eng::HttpRequest>();
    const int id = g_nextId++;
    g_pending[id] = request;
    // The page takes whole milliseconds: 2.5 seconds becomes 2500.
    fc_http_get(id, url.c_str(), int(timeoutSeconds * 1000));
    return request;
  }

  eng::AdSlot* adSlot() override { return &browserAdSlot(); }
};

}  // namespace

std::unique_ptr<eng::Device> makeBrowserDevice() { return std::make_unique<BrowserDevice>(); }

void setPageLanguage(const char* code) { fc_page_language(code); }

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void fc_http_done(int id, int status, const char* body, const char* error) {
  auto it = web::g_pending.find(id);
  // An id already answered is gone from the map, so a second answer changes nothing.
  if (it == web::g_pending.end()) return;
  eng::HttpRequest& r = *it->second;
  r.status = status;
  r.body = body;
  r.error = error;
  r.done = true;
  web::g_pending.erase(it);
}
