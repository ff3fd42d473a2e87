// The scene "menu": camera, controller, the bars that travel with the camera, the panels that
// pop up over any page, and the seven pages.
#include "content/menu_scene.h"

#include <cmath>

#include "content/crowd_templates.h"
#include "content/field_settings.h"
#include "content/models/sprites.h"
#include "content/named_objects.h"
#include "content/reading_order.h"
#include "content/sounds/sounds.h"
#include "content/translations.h"
#include "content/ui_kit.h"
#include "match/named_objects.h"
#include "match_flow/coins_effect.h"
#include "menu/coin_counter.h"
#include "menu/interface_button.h"
#include "menu/main_menu.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/named_objects.h"
#include "menu/rate_us.h"
#include "menu/tip_panel.h"
#include "platform/audio.h"
#include "platform/draw_layer.h"
#include "platform/drawables.h"
#include "sdk/named_objects.h"

namespace content {

using eng::Color;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;
using namespace menu_colours;

namespace {

// Camera-local placements: the page plane lies 10 units ahead, pop-ups a little nearer.
constexpr float kPlane = 10;
constexpr float kPopUp = 8.6f;
constexpr int kTipLayer = 10;  // a tip shows over any panel it answers
constexpr int kBurstCoins = 8;
constexpr Color kTipColour{0.27f, 0.25f, 0.23f, 1};
constexpr int kCoinOrder = 50;  // flying coins over the page's texts
constexpr Vec3 kHidden{0, menu::kHideDistance, 0};
Ref effectTemplate(eng::World& w, const char* name, Color from, Color to, int count) {
  const Ref t = w.createTemplate(name);
  auto* burst = t->add<eng::ParticleBurst>();
  burst->count = count;
  burst->color = from;
  burst->colorEnd = to;
  burst->speed = 4;
  burst->size = 0.22f;
  return t;
}

// Coins that fly from where they were won to the coin counter, with a sparkle where they start.
Ref coinBurst(eng::World& w) {
  const Ref t = effectTemplate(w, "goldEffect", Color(1, 0.85f, 0.2f, 1), Color(1, 1, 0.6f, 0), 30);
  for (int i = 0; i < kBurstCoins; ++i) {
    const float a = 2 * 3.14159265f * float(i) / float(kBurstCoins);
    const Ref coin = w.create("coin", t);
    coin->setLocalPosition({0.6f * std::cos(a), 0.6f * std::sin(a), -0.1f});
    auto* image = coin->add<eng::SpriteRenderer>();
    image->sprite = models::coinIcon();
    image->size = {0.5f, 0.5f};
    image->order = kCoinOrder;
    image->castShadows = false;
    coin->add<match_flow::CoinsEffect>()->counterName = kCoinIconObject;
  }
  return t;
}

void sendToGui(const eng::World& w, eng::Message message) {
  if (auto* gui = menu::named(w, Umbrix::kGuiObject)) gui->send(message);
}

void buildTabBar(eng::World& w, Ref camera) {
  const Ref bar = ui::panel(w, menu::kTabBar, camera, {0, -4.75f, kPlane}, {6.6f, 1.3f}, kDark);
  ui::pin(*bar, {0, -1}, {0, 1.02f});
  struct Tab {
    const char* name;
    const char* caption;
    float x;
  };
  // Narrow enough that the whole row still fits when the first visit shifts the bar left.
  for (const Tab& t : {Tab{menu::kPlayTab, "开始", -2.2f}, Tab{menu::kShopTab, "商店", -0.73f},
                       Tab{menu::kUpgradesTab, "升级", 0.73f}, Tab{menu::kSkinsTab, "皮肤", 2.2f}}) {
    const Ref tab = ui::button(w, t.name, bar, {t.x, 0, ui::kFront}, {1.3f, 1.0f}, kOrange, t.caption);
    menu::tint(tab.get(), std::string(t.name) == menu::kPlayTab ? menu::kFull : menu::kTabDimmed);
  }
  // Badges: a red dot over the tab while something waits there.
  for (const char* tab : {menu::kUpgradesTab, menu::kSkinsTab}) {
    const Ref place = ui::anchor(w, "badgePlace", w.find(tab), {0.6f, 0.42f, ui::kFront});
    const Ref badge =
        ui::panel(w, tab == std::string(menu::kSkinsTab) ? menu::kSkinsBadge : menu::kUpgradesBadge, place,
                  kHidden, {0.3f, 0.3f}, kBadge);
    badge->get<eng::SpriteRenderer>()->order = 3;
  }
}

void buildCoinBar(eng::World& w, Ref camera) {
  const Ref bar = ui::panel(w, "coinBar", camera, {1.8f, 5.14f, kPlane}, {2.4f, 0.8f}, kDark);
  ui::pin(*bar, {0, 1}, {0, 0.68f});
  const Ref icon = ui::icon(w, kCoinIconObject, bar, {-0.85f, 0, ui::kFront}, 0.55f, models::coinIcon());
  icon->add<menu::CoinCounter>()->label =
      ui::text(w, menu::kCoinsText, bar, {0.25f, 0, ui::kFront}, "0", 0.4f, Color(1, 0.9f, 0.4f, 1));
  inReadingOrder(w, {icon->get<menu::CoinCounter>()->label.get()});  // the icon turns by itself
}

Ref buildTip(eng::World& w, Ref camera) {
  const Ref place = ui::anchor(w, "tipPlace", camera, {0, 1.2f, kPopUp});
  const Ref tip = ui::anchor(w, "Tip", place, kHidden);
  tip->add<eng::DrawLayer>()->order = kTipLayer;
  tip->add<menu::TipPanel>();
  const Ref bg =
      ui::panel(w, menu::kTipBackground, tip, {0, 0, 0}, {5.2f, 1.0f}, kTipColour);  // opaque over a panel
  // The tip's text is written when it shows; its helper translates what is written.
  translate(*ui::text(w, menu::kTipText, bg, {0, 0, ui::kFront}, "", 0.38f), translationOf(menu::kNoVideoTip),
            menu::kNoVideoTip);
  return tip;
}

void onClick(Ref control, std::function<void()> action) {
  control->setTag(match::kUntaggedTag);
  control->add<menu::InterfaceButton>()->onClick.push_back(std::move(action));
}

// Shown by activating it; its two controls work while the menu ignores every other press.
Ref buildNoEnoughTip(eng::World& w, Ref camera) {
  const Ref panel = ui::panel(w, "NoEnoughTip", camera, {0, 1.0f, kPopUp}, {5.4f, 4.2f}, kPage, true);
  panel->add<eng::DrawLayer>();
  ui::veil(w, panel);
  ui::text(w, "t_noEnough", panel, {0, 1.2f, ui::kFront}, "金币不足!", 0.5f, kDark);
  onClick(ui::button(w, "b_coinvideo", panel, {0, 0, ui::kFront}, {3.6f, 0.9f}, kPurple, "看视频 +6000"),
          [&w] { sendToGui(w, menu::kRewardCoin); });
  onClick(ui::button(w, "b_coinclose", panel, {0, -1.2f, ui::kFront}, {2.4f, 0.8f}, kGrey, "关闭"),
          [&w] { sendToGui(w, menu::kCloseCoinEnough); });
  return panel;
}

void buildRatePrompt(eng::World& w, Ref camera) {
  const Ref place = ui::anchor(w, "ratePlace", camera, {0, 1.0f, kPopUp - 0.1f});
  const Ref prompt = ui::panel(w, menu::kRateGameObject, place, {700, 0, 0}, {5.4f, 3.8f}, kPage, true);
  prompt->add<eng::DrawLayer>();
  ui::veil(w, prompt);
  prompt->add<menu::RateUs>();
  ui::text(w, "t_rate", prompt, {0, 1.0f, ui::kFront}, "喜欢这个游戏吗?", 0.45f, kDark);
  ui::button(w, menu::kRateButton, prompt, {-1.3f, -0.8f, ui::kFront}, {2.2f, 0.9f}, kGreen, "好评");
  ui::button(w, menu::kNoRateButton, prompt, {1.3f, -0.8f, ui::kFront}, {2.2f, 0.9f}, kGrey, "以后再说");
}

}  // namespace

void buildMenuScene(eng::World& w) {
  const Ref camera = ui::camera(w, {menu::kPagePlay, menu::kCameraY, menu::kCameraZ}, kSky);
  auto* music = w.create("music")->add<eng::AudioSource>();
  music->clip = sounds::music();
  music->loop = true;
  music->volume = 0.5f;
  music->playOnCreate = true;
  auto* light = w.create("Light")->add<eng::Light>();
  light->gameObject().setEulerAngles({50, 30, 0});
  light->intensity = 1;

  // The controller is made first so that its frame step runs before the panels' controls, and
  // left inactive until the scene is complete: the menu start reads the whole scene.
  const Ref gui = w.create(Umbrix::kGuiObject, camera);
  gui->setLocalPosition({0, 1.5f, kPopUp});
  gui->setActive(false);
  auto* m = gui->add<menu::MainMenu>();
  gui->add<eng::AudioSource>()->clip = sounds::click();
  m->goldEffect = coinBurst(w);
  m->skinEffect = effectTemplate(w, "skinEffect", Color(0.6f, 0.9f, 1, 1), Color(1, 0.6f, 1, 0), 40);

  makeSkinCollector(w, makeSkinTemplates(w, field::kSkinCount));
  buildTabBar(w, camera);
  buildCoinBar(w, camera);
  m->Tip = buildTip(w, camera);
  m->NoEnoughTip = buildNoEnoughTip(w, camera);
  buildRatePrompt(w, camera);

  buildPlayPage(w);
  buildShopPage(w);
  buildUpgradesPage(w);
  buildSkinsPage(w);
  buildWeeklyPage(w);
  buildAchievementsPage(w);
  buildInfoPage(w);

  m->Shop1 = w.find(menu::kOffer1Button);
  m->Shop2 = w.find(menu::kOffer2Button);
  m->Shop3 = w.find(menu::kOffer3Button);
  m->NoEnoughTip->setActive(false);
  gui->setActive(true);
}

}  // namespace content
