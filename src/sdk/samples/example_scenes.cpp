/*
 * Builds two sample scenes in code: a selector with one button, and a page whose two columns of
 * buttons drive the sample behaviours. Buttons are plain objects with a sprite, a collider, a
 * label and a ClickButton. Some get their handler at creation; others are stored in a sample's Ref
 * field, and that sample binds the click in its onStart. registerExampleScenes hands the two
 * builder functions to the world under the names used for loading.
 */
#include "sdk/samples/example_scenes.h"

#include <functional>
#include <string>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "sdk/android/pell_receive.h"
#include "sdk/behaviour_handle.h"
#include "sdk/samples/click_button.h"
#include "sdk/samples/example_ad.h"
#include "sdk/samples/example_login.h"
#include "sdk/samples/example_query_game_date.h"
#include "sdk/samples/example_quit.h"
#include "sdk/samples/game_archive.h"
#include "sdk/samples/pell_sdk.h"
#include "sdk/samples/scene_manager.h"
#include "sdk/white_sprite.h"

namespace sdk {

namespace {

constexpr float kRowHeight = 0.9f;  // world units between two buttons of a column
// With columns centred at -1.8 and 1.8, a width of 3.2 leaves a gap of 0.4 between them; a height
// of 0.7 leaves 0.2 between rows.
constexpr eng::Vec2 kButtonSize{3.2f, 0.7f};
constexpr float kTopRow = 5;

void addCamera(eng::World& w) {
  eng::Ref cam = w.create("Main Camera");
  cam->setPosition({0, 0, -12});
  cam->add<eng::Camera>();
}

// A labelled button in column x (-1 left, 1 right), row from the top.
eng::Ref addButton(eng::World& w, const std::string& name, const std::string& text, float column, int row,
                   std::function<void()> onClick = nullptr) {
  eng::Ref b = w.create(name);
  // Column -1, row 6 lands at x = -1.8 and y = 5 - 6 * 0.9 = -0.4. Column 0 centres the button.
  b->setPosition({column * 1.8f, kTopRow - row * kRowHeight, 0});
  auto* quad = b->add<eng::SpriteRenderer>();
  quad->sprite = whiteSprite();
  quad->size = kButtonSize;
  quad->color = {0.25f, 0.45f, 0.8f, 1};
  auto* box = b->add<eng::Collider>();
  // The collider matches the visible quad, and its small depth gives the tap ray something to hit.
  box->size = {kButtonSize.x, kButtonSize.y, 0.1f};
  box->pressable = true;
  eng::Ref label = w.create(name + "Label", b);
  // The camera stands at z = -12, so a negative offset puts the text in front of the quad, level
  // with the collider's near face.
  label->setLocalPosition({0, 0, -0.05f});
  label->add<eng::TextLabel>()->text = text;
  label->get<eng::TextLabel>()->size = 0.35f;
  auto* button = b->add<ClickButton>();
  // Without a handler the button still gets its ClickButton, which bindClick needs to find later.
  if (onClick) button->onClick.push_back(std::move(onClick));
  return b;
}

// The bridge must exist before the samples register with it.
void ensureBridge(eng::World& w) {
  // Looking it up by name first keeps a bridge that is already there instead of adding a second
  // one.
  if (!w.find(PellReceive::OBJECT_NAME)) w.create(PellReceive::OBJECT_NAME)->add<PellReceive>();
}

void buildSelector(eng::World& w) {
  addCamera(w);
  w.create("PellSDK")->add<PellSDK>();
  eng::Ref selector = w.create("sceneManager");
  // ADbtn has to be filled before sceneManager's onStart runs, as that is where the click is
  // bound.
  selector->add<sceneManager>()->ADbtn = addButton(w, "ADbtn", "广告示例", 0, 3);
}

template <class T>
T* addSample(eng::World& w, const std::string& name) {
  return w.create(name)->add<T>();
}

void buildExampleAd(eng::World& w) {
  addCamera(w);
  ensureBridge(w);
  // The buttons hold a copy of this handle and test it on every press, so a press after the
  // behaviour is gone does nothing. The login and query buttons below work the same way.
  const BehaviourHandle<ExampleAd> ad = addSample<ExampleAd>(w, "ExampleAd");
  addButton(w, "b_banner", "横幅", -1, 0, [ad] {
    if (ad) ad->ShowBanner();
  });
  addButton(w, "b_hideBanner", "隐藏横幅", -1, 1, [ad] {
    if (ad) ad->HideBanner();
  });
  addButton(w, "b_splash", "开屏", -1, 2, [ad] {
    if (ad) ad->ShowSplash();
  });
  addButton(w, "b_reward", "激励视频", -1, 3, [ad] {
    if (ad) ad->ShowReward();
  });
  addButton(w, "b_inter", "插屏", -1, 4, [ad] {
    if (ad) ad->Showinter();
  });

  const BehaviourHandle<ExampleLogin> login = addSample<ExampleLogin>(w, "ExampleLogin");
  addButton(w, "b_login", "登录", 1, 0, [login] {
    if (login) login->login();
  });
  addButton(w, "b_switch", "切换账户", 1, 1, [login] {
    if (login) login->onSwitchAccount();
  });
  addButton(w, "b_logout", "登出", 1, 2, [login] {
    if (login) login->onLogout();
  });

  const BehaviourHandle<ExamplequeryGameDate> query =
      addSample<ExamplequeryGameDate>(w, "ExamplequeryGameDate");
  addButton(w, "b_download", "资源地址", 1, 3, [query] {
    // Sends the same version that ExampleLogin::time() asks for.
    if (query) query->getDownloadUrl(ExampleLogin::kQueryVersion);
  });

  auto* archive = addSample<GameArchive>(w, "GameArchive");
  // These two buttons carry no handler of their own; GameArchive::onStart binds saving and loading
  // to them.
  archive->Setbutton = addButton(w, "Setbutton", "存档", 1, 4);
  archive->Getbutton = addButton(w, "Getbutton", "读档", 1, 5);

  addSample<ExampleQuit>(w, "ExampleQuit")->Quitbtn = addButton(w, "Quitbtn", "退出", -1, 6);
}

}  // namespace

void registerExampleScenes(eng::World& world) {
  world.addScene(kExampleSelectorScene, {buildSelector, {}});
  // This name must stay equal to sceneManager::kExampleScene, which is what the selector's button
  // loads.
  world.addScene(kExampleAdScene, {buildExampleAd, {}});
}

}  // namespace sdk
