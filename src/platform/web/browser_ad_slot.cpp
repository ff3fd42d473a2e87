/*
 * Asks the page for a rewarded video and hands the caller a shared record to poll. The record
 * waits under its id until the page's answer fills it in and drops the entry.
 */
#include "platform/web/browser_ad_slot.h"

#include <emscripten.h>

#include <map>

extern "C" {
int fc_ad_ready();
void fc_ad_show(int id);
}

namespace web {

namespace {

// Videos being shown, by id; the page answers through fc_ad_done.
std::map<int, std::shared_ptr<eng::AdShowing>> g_showing;
int g_nextId = 1;

class BrowserAdSlot : public eng::AdSlot {
 public:
  bool ready() override { return fc_ad_ready() != 0; }

  std::shared_ptr<eng::AdShowing> show() override {
    auto showing = std::make_shared<eng::AdShowing>();
    const int id = g_nextId++;
    // Stored before the page is called, so an answer arriving during that call still finds its
    // record.
    g_showing[id] = showing;
    fc_ad_show(id);
    return showing;
  }
};

}  // namespace

eng::AdSlot& browserAdSlot() {
  static BrowserAdSlot slot;
  return slot;
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void fc_ad_done(int id, int watched) {
  auto it = web::g_showing.find(id);
  if (it == web::g_showing.end()) return;
  it->second->watched = watched != 0;
  it->second->done = true;
  web::g_showing.erase(it);
}
