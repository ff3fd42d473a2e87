// A menu scene in a world of its own, with a settable device and an in-memory store. Presses
// go through the controller's press handling, or through a real pointer ray with tap().
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "hosts/desktop_host.h"
#include "menu/main_menu.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/settings_store.h"
#include "platform/world.h"
#include "sdk/sdk_state.h"
#include "sdk/umbrix_sdk.h"

namespace menu_test {

inline constexpr float kFrame = 1.0f / 60;

class MenuFixture : public ::testing::Test {
 protected:
  eng::World w;
  eng::FakeDevice device;

  MenuFixture() {
    device.day = 5;
    w.setDevice(&device);
    content::registerScenes(w);
    // The match itself is not under test here: an empty scene stands in for it.
    w.addScene("game", {[](eng::World&) {}, {}});
    videosReady(true);
  }
  ~MenuFixture() override { host.reset(); }

  // The desktop Android host: videos play for a while and their answers come frames later.
  sdk::AndroidSimulator& installAndroidHost() {
    host = sdk::installDesktopHost(w, false);
    return host->android;
  }
  std::unique_ptr<sdk::DesktopHost> host;

  // With the SDK layer off every video counts as watched at once; on, this desktop build has
  // no platform instance and so no video.
  void videosReady(bool ready) { sdk::SdkState::of(w).setup.config.SDK_ON = !ready; }

  void openMenu() {
    w.loadScene("menu");
    w.frame(kFrame);
    w.frame(kFrame);
  }
  void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) w.frame(kFrame);
  }
  eng::GameObject* obj(const std::string& name) { return w.find(name).get(); }
  eng::GameObject& must(const std::string& name) {
    eng::GameObject* o = obj(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  menu::MainMenu& menu() { return *must("GUI").get<menu::MainMenu>(); }
  // A press handed to the controller as if the pointer ray had hit the object, then long
  // enough for the dispatch.
  void press(const std::string& name) {
    menu().Press(must(name));
    run(0.3f);
  }
  // A real touch at the object's place on the screen.
  void tap(const std::string& name) {
    const auto at = w.mainCamera()->worldToScreen(must(name).position(), w.screenSize);
    ASSERT_TRUE(at) << name << " is behind the camera";
    w.input.pressPointer(*at);
    w.frame(kFrame);
    w.input.releasePointer();
    run(0.3f);
  }
  std::string text(const std::string& name) { return must(name).get<eng::TextLabel>()->text; }
  std::string textOfChild(const std::string& parent, const std::string& child) {
    eng::GameObject* c = must(parent).findChild(child).get();
    return c ? c->get<eng::TextLabel>()->text : "(no " + child + ")";
  }
  eng::Color tintOf(const std::string& name) { return must(name).get<eng::SpriteRenderer>()->color; }
  int store(const std::string& key) { return w.settings().getInt(key); }
  void setStore(const std::string& key, int value) { w.settings().setInt(key, value); }
  float cameraX() { return w.mainCamera()->gameObject().position().x; }
  // The first visit runs the first-start set-up and changes the layout for itself; the second
  // shows the menu as a returning player sees it.
  void returningPlayer() {
    openMenu();
    openMenu();
  }
};

}  // namespace menu_test
