/*
 * Builds the panel, texts and buttons of a simulated host screen. A table gives each kind its
 * panel, and the builder places the rest relative to that panel's centre and size, so moving or
 * resizing a panel carries its title and buttons along. The origin is the middle of the view: y
 * runs from -0.5 to 0.5 and x from -aspect/2 to aspect/2. The returned references are what the
 * screen later compares taps against and writes its countdown to.
 */
#include "hosts/host_ad_layout.h"

#include <cmath>

#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "sdk/white_sprite.h"

namespace sdk {

namespace {

// Layers count up from here: panel +0, title and countdown +1, button +2, button label +3.
constexpr int kScreenOrder = 10000;      // over every interface item of the game
constexpr float kControlDepth = -0.01f;  // controls sit just in front of their panel
constexpr float kBannerHeight = 0.1f;
constexpr float kCloseSize = 0.07f;

struct Panel {
  eng::Vec2 center;
  eng::Vec2 size;
  eng::Color color;
  std::string title;
  eng::Color text{1};
};

// The position is local to the parent, so a quad moves and scales with the screen's root.
eng::Ref addQuad(eng::World& w, eng::Ref parent, const std::string& name, eng::Vec3 at, eng::Vec2 size,
                 eng::Color color, int order) {
  eng::Ref o = w.create(name, parent);
  o->setLocalPosition(at);
  auto* sprite = o->add<eng::SpriteRenderer>();
  sprite->sprite = whiteSprite();
  sprite->size = size;
  sprite->color = color;
  sprite->order = order;
  sprite->castShadows = false;
  return o;
}

eng::Ref addText(eng::World& w, eng::Ref parent, const std::string& name, eng::Vec3 at,
                 const std::string& text, float size, int order, eng::Color color = eng::Color(1)) {
  eng::Ref o = w.create(name, parent);
  o->setLocalPosition(at);
  auto* label = o->add<eng::TextLabel>();
  label->text = text;
  label->color = color;
  label->size = size;
  label->order = order;
  label->castShadows = false;
  return o;
}

// A pressable control: a quad with a label and a thin box collider for the tap ray.
eng::Ref addControl(eng::World& w, eng::Ref parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                    const std::string& text, eng::Color color) {
  // The label is a child of the button, so its own depth offset puts it a further 0.01 in front of
  // the button.
  eng::Ref o = addQuad(w, parent, name, {at.x, at.y, kControlDepth}, size, color, kScreenOrder + 2);
  auto* box = o->add<eng::Collider>();
  box->size = {size.x, size.y, 0.01f};
  box->pressable = true;
  // The text takes 60% of the button's height: 0.042 on a button 0.07 high.
  addText(w, o, name + "Label", {0, 0, kControlDepth}, text, size.y * 0.6f, kScreenOrder + 3);
  return o;
}

// Widths follow the aspect so that full-screen panels and banners reach both side edges. Kinds
// that give no text colour get the default of 1, which suits the dark panels; the light ones set a
// dark text.
Panel panelFor(AdScreenKind kind, float aspect) {
  const eng::Color dark{0.05f, 0.05f, 0.08f, 0.96f};
  switch (kind) {
    case AdScreenKind::RewardedVideo:
      return {{0, 0}, {aspect, 1}, dark, "激励视频广告 (模拟)"};
    case AdScreenKind::Interstitial:
      return {{0, 0}, {aspect, 1}, {0.1f, 0.1f, 0.2f, 0.96f}, "插屏广告 (模拟)"};
    case AdScreenKind::Splash:
      return {{0, 0}, {aspect, 1}, {0.15f, 0.1f, 0.05f, 1}, "开屏广告 (模拟)"};
    case AdScreenKind::BannerTop:
      // Half the banner's height is taken off the view's edge: the centre is 0.45 and the banner
      // covers 0.4 to 0.5.
      return {{0, 0.5f - kBannerHeight / 2},
              {aspect, kBannerHeight},
              {0.9f, 0.9f, 0.9f, 0.95f},
              "横幅广告 (模拟)",
              {0.1f, 0.1f, 0.1f, 1}};
    case AdScreenKind::BannerBottom:
      return {{0, -0.5f + kBannerHeight / 2},
              {aspect, kBannerHeight},
              {0.9f, 0.9f, 0.9f, 0.95f},
              "横幅广告 (模拟)",
              {0.1f, 0.1f, 0.1f, 1}};
    case AdScreenKind::BigNative:
      // Covers y from -0.4 to 0, which ends exactly where a bottom banner begins, so the two can
      // show together without overlapping.
      return {{0, -0.2f},
              {aspect * 0.9f, 0.4f},
              {0.95f, 0.95f, 0.85f, 0.97f},
              "原生大图广告 (模拟)",
              {0.1f, 0.1f, 0.1f, 1}};
    case AdScreenKind::ExitDialog:
      return {{0, 0}, {aspect * 0.8f, 0.3f}, {0.2f, 0.2f, 0.25f, 0.97f}, "确定退出游戏?"};
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace

// Rounds up, so 4.2 seconds left reads 5 and the text reaches 0 only when the time is up. A last
// frame that overshoots below zero also reads 0.
std::string countdownText(float secondsLeft) {
  return "奖励倒计时 " + std::to_string(int(std::ceil(std::max(0.0f, secondsLeft)))) + " 秒";
}

AdScreenParts buildAdScreen(eng::World& w, eng::Ref root, AdScreenKind kind, float aspect) {
  const Panel p = panelFor(kind, aspect);
  AdScreenParts parts;
  // The panel catches taps too: nothing behind a host screen can be pressed through it.
  eng::Ref panel = addQuad(w, root, "Panel", {p.center.x, p.center.y, 0}, p.size, p.color, kScreenOrder);
  panel->add<eng::Collider>()->size = {p.size.x, p.size.y, 0.01f};
  // Low panels shrink their title: a banner 0.1 high gets 0.03, a full-screen panel the cap of
  // 0.05.
  const float titleSize = std::min(0.05f, p.size.y * 0.3f);
  addText(w, root, "Title", {p.center.x, p.center.y + p.size.y * 0.2f, kControlDepth}, p.title, titleSize,
          kScreenOrder + 1, p.text);
  // The button may fill at most 70% of the panel's height, which keeps it inside a low panel.
  const float closeSize = std::min(kCloseSize, p.size.y * 0.7f);
  // This is the button's centre, half a button in from the right edge and a quarter down from the
  // top. On a full-screen panel, size 0.07 gives y = 0.5 - 0.0525 = 0.4475.
  const eng::Vec2 corner{p.center.x + p.size.x / 2 - closeSize,
                         p.center.y + p.size.y / 2 - closeSize * 0.75f};
  // The dialog offers two answers side by side, and this is the one kind that fills parts.confirm;
  // for the others it stays null.
  if (kind == AdScreenKind::ExitDialog) {
    const float y = p.center.y - p.size.y * 0.2f;
    parts.confirm = addControl(w, root, "Confirm", {p.center.x - p.size.x * 0.22f, y},
                               {p.size.x * 0.35f, 0.07f}, "退出", {0.8f, 0.3f, 0.3f, 1});
    parts.close = addControl(w, root, "Close", {p.center.x + p.size.x * 0.22f, y}, {p.size.x * 0.35f, 0.07f},
                             "取消", {0.4f, 0.4f, 0.45f, 1});
  } else {
    parts.close = addControl(w, root, "Close", corner, {closeSize, closeSize}, "X", {0.3f, 0.3f, 0.3f, 0.9f});
  }
  // The 0 is a placeholder: HostAdScreen::open writes the real length once the screen is built.
  if (kind == AdScreenKind::RewardedVideo)
    parts.countdown =
        addText(w, root, "Countdown", {0, -0.1f, kControlDepth}, countdownText(0), 0.04f, kScreenOrder + 1);
  return parts;
}

}  // namespace sdk
