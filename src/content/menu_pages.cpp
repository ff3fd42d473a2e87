// The seven pages of the menu, each a root object at its page x. Buttons are named as the
// controller's dispatch expects them.
#include <string>

#include "content/menu_scene.h"
#include "content/models/menu_icons.h"
#include "content/models/sprites.h"
#include "content/translations.h"
#include "content/ui_kit.h"
#include "match/named_objects.h"
#include "match_flow/named_objects.h"
#include "menu/achive_item.h"
#include "menu/back.h"
#include "menu/button_active_timer.h"
#include "menu/button_z.h"
#include "menu/check_internet.h"
#include "menu/daily_reward_destroy.h"
#include "menu/del_button_buy_skin.h"
#include "menu/exit_button_show.h"
#include "menu/interface_button.h"
#include "menu/menu_util.h"
#include "menu/menu_values.h"
#include "menu/messages.h"
#include "menu/named_objects.h"
#include "menu/sound_icon.h"
#include "menu/text_contrast.h"
#include "menu/upgrade_price.h"
#include "menu/week_reward.h"
#include "menu/worn_skin_button.h"
#include "platform/draw_layer.h"
#include "platform/settings_store.h"
#include "progress/progress_keys.h"
#include "sdk/named_objects.h"

namespace content {

using eng::Color;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;
using namespace menu_colours;

namespace {

// Offset that parks an object away from its place while leaving it active. Each object that gets
// it hangs under a parent standing where the object belongs, so a local position of zero brings it
// into place.
constexpr Vec3 kHidden{0, menu::kHideDistance, 0};
constexpr float kFacingCamera = 180;  // models face +z; the camera looks along +z at their front

// Makes the root of one page and the background behind it. The contents are then parented to the
// returned root, so their x counts from the page's own middle. The background lies at z 1, behind
// contents at 0, because the camera looks along +z. A null title leaves the heading out, as on the
// play and skins pages.
Ref page(eng::World& w, const char* name, float x, const char* title) {
  const Ref root = ui::anchor(w, name, {}, {x, 0, 0});
  const Ref background = ui::panel(w, "background", root, {0, menu::kCameraY, 1}, {8.4f, 13.5f}, kPage);
  // Stretched past the view of the tallest and the widest screens; its corners lie off screen.
  background->get<eng::SpriteRenderer>()->size = {30, 24};
  if (title) ui::text(w, "title", root, {0, 8.15f, 0}, title, 0.6f, kDark);
  return root;
}

// A pulsing button: scale is the peak factor, speed in scale units per second.
void pulse(Ref button, float scale, float speed) {
  auto* z = button->add<menu::ButtonZ>();
  z->scale = scale;
  z->speed = speed;
}

void buildCrowdOffer(eng::World& w, Ref root) {
  // At the camera's height and 1.5 units nearer to it than the page, so an offer moved to this
  // anchor's origin stands centred in front of the buttons and the worn skin.
  const Ref place = ui::anchor(w, "crowdOfferPlace", root, {0, menu::kCameraY, -1.5f});
  const Ref offer = ui::anchor(w, Umbrix::kRewardCrowdUpObject, place, kHidden);
  offer->add<eng::DrawLayer>();
  ui::veil(w, offer);
  const Ref bg = ui::panel(w, "crowdOfferBg", offer, {0, 0, 0}, {5.8f, 6.4f}, kPage, true);
  ui::text(w, "t_crowdOffer", bg, {0, 2.2f, ui::kFront}, "多带20只宠物开局?", 0.45f, kDark);
  ui::text(w, "t_crowdCount", bg, {0, 1.2f, ui::kFront}, "+20", 0.9f, kGreen);
  // The leading spaces push the centred caption to the right, clear of the icon at the button's
  // left. The other captions that begin with spaces do the same.
  const Ref crowd = ui::button(w, match_flow::kCrowdButton, bg, {0, -0.4f, ui::kFront}, {3.8f, 1.1f}, kGreen,
                               "  看视频领取");
  ui::icon(w, "i_video", crowd, {-1.3f, 0, ui::kFront}, 0.55f, models::videoIcon());
  pulse(crowd, 1.1f, 0.3f);
  const Ref no =
      ui::button(w, match_flow::kNoCrowdButton, bg, {0, -1.9f, ui::kFront}, {2.6f, 0.8f}, kGrey, "不用了");
  // Shown once the 1.5 s in which the controller ignores it have passed.
  no->add<menu::ExitButtonShow>()->timer = menu::kNoCrowdLock;
}

}  // namespace

void buildPlayPage(eng::World& w) {
  const Ref root = page(w, "page_play", menu::kPagePlay, nullptr);
  // The row of small buttons keeps to the top of the screen.
  const Ref top = ui::anchor(w, "topRow", root, {0, 8.95f, 0});
  // The camera stands at kCameraY on the page rather than at 0, so the pin is given that height
  // too.
  ui::pin(*top, {0, 1}, {0, 0.68f}, {0, menu::kCameraY});
  // The row is packed with gaps of 0.1: its three buttons span -3 to -2, -1.9 to -0.9 and -0.8 to
  // 0.4. Widening one means moving its neighbours.
  const Ref sound = ui::button(w, menu::kSoundButton, top, {-2.5f, 0, 0}, {1.0f, 0.85f}, kGreen, "");
  auto* soundIcon =
      ui::icon(w, "i_sound", sound, {0, 0, ui::kFront}, 0.6f, models::soundIcon())->add<menu::SoundIcon>();
  // The component holds both pictures so it can swap them; the icon itself is created with the
  // "on" one.
  soundIcon->on = models::soundIcon();
  soundIcon->off = models::soundOffIcon();
  const Ref colorSafe = ui::button(w, menu::kColorSafeButton, top, {-1.4f, 0, 0}, {1.0f, 0.85f}, kGreen, "");
  ui::icon(w, "i_colorSafe", colorSafe, {0, 0, ui::kFront}, 0.6f, models::colourSafeIcon());
  // The setting is read once, while the page is built: 1 gives the full tint, any other value the
  // one used for switched-off sound. A later change has to tint the button again.
  menu::tint(colorSafe.get(), w.settings().getInt(progress::kColorSafe) == 1 ? menu::kFull : menu::kSoundOff);
  ui::button(w, menu::kInfoButton, top, {-0.2f, 0, 0}, {1.2f, 0.85f}, kGreen, "关于");
  ui::text(w, menu::kPlayerNameText, root, {0, 7.5f, 0}, "", 0.55f, kDark);
  ui::text(w, "t_best", root, {-0.6f, 6.85f, 0}, "最高纪录", 0.36f, kDark);
  ui::text(w, menu::kBestScoreText, root, {0.9f, 6.85f, 0}, "0", 0.42f, kOrangeText);

  ui::icon(w, "i_video",
           ui::button(w, Umbrix::kVideoButton, root, {-1.6f, 5.9f, 0}, {2.4f, 0.8f}, kPurple, "  免费金币"),
           {-0.85f, 0, ui::kFront}, 0.5f, models::videoIcon());
  ui::button(w, menu::kShopButton, root, {1.6f, 5.9f, 0}, {2.4f, 0.8f}, kOrange, "商店");
  const Ref daily =
      ui::button(w, menu::kDailyButton, root, {-1.6f, 4.9f, 0}, {2.4f, 0.8f}, kPurple, "  每日礼物");
  ui::icon(w, "i_gift", daily, {-0.85f, 0, ui::kFront}, 0.55f, models::giftIcon());
  daily->add<menu::DailyRewardDestroy>();
  const Ref achiv =
      ui::button(w, menu::kAchievementsButton, root, {1.6f, 4.9f, 0}, {2.4f, 0.8f}, kBlue, "成就");
  // The place marks the button's upper right corner: (1.1, 0.35) on a button whose corner is at
  // (1.2, 0.4). The badge starts parked away from it, so the button first appears unmarked.
  const Ref badge =
      ui::panel(w, menu::kAchievementBadge, ui::anchor(w, "badgePlace", achiv, {1.1f, 0.35f, ui::kFront}),
                kHidden, {0.3f, 0.3f}, kBadge);
  badge->get<eng::SpriteRenderer>()->order = 3;

  // An empty anchor for the model. The half turn is on the anchor, so a model parented here
  // without a turn of its own faces the camera.
  const Ref preview = ui::anchor(w, menu::kWornSkinPlace, root, {0, 2.0f, -0.5f});
  preview->setEulerAngles({0, kFacingCamera, 0});
  ui::button(w, menu::kSkinsButton, root, {2.2f, 2.9f, 0}, {1.5f, 0.85f}, kBlue, "换装");

  const Ref play =
      ui::button(w, Umbrix::kPlayButton, root, {0, 0.75f, 0}, {3.4f, 1.0f}, kGreen, "   开始游戏");
  ui::icon(w, "i_play", play, {-1.05f, 0, ui::kFront}, 0.55f, models::playIcon());
  // Growing from 1 to 1.08 at 0.25 per second takes about a third of a second.
  pulse(play, 1.08f, 0.25f);
  // A tap that closed the match must not start the next one as the menu appears.
  play->add<menu::ButtonActiveTimer>();
  buildCrowdOffer(w, root);
}

void buildShopPage(eng::World& w) {
  const Ref root = page(w, "page_shop", menu::kPageShop, "商店");
  struct Offer {
    const char* name;
    const char* caption;
    float y;
  };
  // The coin offers stand 1.3 apart, from 7.2 down to 3.3, and the random skin follows after a
  // wider gap of 1.7. The amounts here are caption text and pay nothing themselves, so they must
  // be kept equal to what the buttons really give.
  for (const Offer& o :
       {Offer{menu::kCoinsVideoButton, "看视频 +10000", 7.2f},
        Offer{menu::kOffer1Button, "限时 +20000", 5.9f}, Offer{menu::kOffer2Button, "限时 +25000", 4.6f},
        Offer{menu::kOffer3Button, "限时 +30000", 3.3f}})
    ui::button(w, o.name, root, {0, o.y, 0}, {4.6f, 1.0f}, kPurple, o.caption);
  ui::button(w, menu::kRandomSkinButton, root, {0, 1.6f, 0}, {4.6f, 1.0f}, kBlue, "看视频 随机皮肤");
}

void buildUpgradesPage(eng::World& w) {
  const Ref root = page(w, "page_upgrades", menu::kPageUpgrades, "升级");
  struct Skill {
    const char* button;
    const char* caption;
  };
  // The order matters: entry i is skill number i + 1, and that number picks both the level text
  // and the stored key. Swapping two entries would put a caption and its button beside another
  // skill's level and price.
  const Skill skills[] = {{menu::kSpeedButton, "速度"},
                          {menu::kPetsButton, "初始宠物"},
                          {menu::kChance2PetsButton, "双倍几率"},
                          {menu::kBonusPetsButton, "击败奖励"}};
  for (int i = 0; i < 4; ++i) {
    const int n = i + 1;
    // Rows stand at 7.3, 5.7, 4.1 and 2.5; with a height of 1.35 that leaves 0.25 between them.
    const Ref row =
        ui::panel(w, "skillRow", root, {0, 7.3f - 1.6f * float(i), 0}, {6.2f, 1.35f}, Color(1, 1, 1, 0.6f));
    ui::text(w, "t_skill", row, {-2.0f, 0.25f, ui::kFront}, skills[i].caption, 0.36f, kDark);
    ui::text(w, menu::skillLevelText(n), row, {-2.0f, -0.3f, ui::kFront}, "", 0.4f, kOrangeText);
    // Built without a caption because the price label below takes its place.
    const Ref buy = ui::button(w, skills[i].button, row, {1.6f, 0, ui::kFront}, {2.2f, 0.95f}, kOrange, "");
    const Ref price = ui::text(w, menu::kPriceText, buy, {0, 0, ui::kFront}, "", 0.4f);
    // Ties the label to one skill's stored level, so the first row uses skillKey(1).
    price->add<menu::UpgradePrice>()->prefsName = progress::skillKey(n);
  }
}

void buildSkinsPage(eng::World& w) {
  const Ref root = page(w, "page_skins", menu::kPageSkins, nullptr);
  ui::text(w, menu::kSkinNumberText, root, {0, 8.4f, 0}, "", 0.5f, kDark);
  // At z 0.3 the gold tile lies behind the page's buttons at 0 but in front of the background at
  // 1.
  const Ref goldPlace = ui::anchor(w, "skinGoldBgPlace", root, {0, 4.9f, 0.3f});
  ui::panel(w, menu::kSkinGoldBackground, goldPlace, kHidden, {3.4f, 3.4f}, Color(1, 0.85f, 0.35f, 1));
  // Nearer the camera than the page, so the browsed skin shows large in front of its tile.
  const Ref place = ui::anchor(w, menu::kSkinPlace, root, {0, 4.0f, -4.0f});
  place->setEulerAngles({0, kFacingCamera, 0});
  // Browsing answers in the frame of the touch, without the press animation.
  ui::button(w, menu::kPreviousSkinButton, root, {-2.5f, 4.9f, 0}, {1.0f, 1.2f}, kBlue, "<",
             menu::kButtonNoEffectTag);
  ui::button(w, menu::kNextSkinButton, root, {2.5f, 4.9f, 0}, {1.0f, 1.2f}, kBlue, ">",
             menu::kButtonNoEffectTag);
  const Ref select = ui::button(w, menu::kSelectButton, root, {0, 1.5f, 0}, {3.2f, 1.0f}, kGreen, "穿上");
  // Shares its spot with the button's own caption, so the two must not show together; this one
  // starts inactive.
  ui::text(w, menu::kWornText, select, {0, 0, ui::kFront}, "已穿上", 0.36f)->setActive(false);
  select->add<menu::WornSkinButton>();

  // In front of "b_select": an unowned skin can be bought but not worn.
  const Ref buyPlace = ui::anchor(w, "buyPlace", root, {0, 1.5f, -0.3f});
  // At 4.4 by 1.4 and the same height on the page, it covers the whole 3.2 by 1.0 select button
  // once moved in.
  const Ref buyPlane = ui::panel(w, menu::kBuyPlane, buyPlace, kHidden, {4.4f, 1.4f}, kDark, true);
  buyPlane->add<eng::DrawLayer>();
  // Parked separately inside the plane, so the plane can cover the select button with or without
  // the purchase button on it.
  const Ref here = ui::anchor(w, menu::kBuyHereObject, buyPlane, kHidden);
  // More than half of the skins bought with coins: the rest come from videos and gifts.
  here->add<menu::DelButtonBuySkin>();
  const Ref buy = ui::button(w, menu::kBuySkinButton, here, {0, 0, ui::kFront}, {3.6f, 1.0f}, kOrange, "");
  ui::text(w, "t_buyCaption", buy, {-0.9f, 0, ui::kFront}, "购买", 0.38f);
  ui::text(w, menu::kSkinPriceText, buy, {0.6f, 0, ui::kFront}, "", 0.38f);
}

void buildWeeklyPage(eng::World& w) {
  const Ref root = page(w, "page_weekly", menu::kPageWeekly, "七日签到");
  for (int d = 1; d <= menu::kWeekLength; ++d) {
    // Days count from 1 and the table from 0. The same d names the button, so the reward shown and
    // the button's day stay in step.
    const menu::WeekDayReward& reward = menu::kWeekRewards[d - 1];
    const bool last = d == menu::kWeekLength;
    // Days before the last fill a grid of three columns: day 5 gives column 1 and row 1, so x 0
    // and y 4.6. The last day is a wide tile at 2.4. There is room for two grid rows only, since a
    // third would land at 2.5, on top of it.
    const Vec3 at = last ? Vec3(0, 2.4f, 0)
                         : Vec3(-2.1f + 2.1f * float((d - 1) % 3), 6.7f - 2.1f * float((d - 1) / 3), 0);
    const Ref day = ui::button(w, menu::weekDayButton(d), root, at, {last ? 6.0f : 1.9f, 1.8f}, kOrange, "");
    // The pattern is looked up with {n} still in it and the number filled in afterwards, so one
    // entry serves all days. The label starts with the Chinese text and is then given the whole
    // translation.
    const Translation dayName = translationOf("第{n}天").with(std::to_string(d));
    translate(*ui::text(w, "t_day", day, {0, 0.45f, ui::kFront}, dayName.in("zh"), 0.36f), dayName);
    // A day without coins shows the word for a skin instead of a zero.
    ui::text(w, "t_reward", day, {0, -0.3f, ui::kFront},
             reward.coins > 0 ? std::to_string(reward.coins) : "皮肤", 0.4f);
    day->add<menu::WeekReward>();
    day->add<menu::TextContrast>()->backdrop = kPage;
  }
}

void buildAchievementsPage(eng::World& w) {
  const Ref root = page(w, "page_achievements", menu::kPageAchievements, "成就");
  for (int n = 1; n <= 9; ++n) {
    const menu::Achievement a = menu::achievement(n);
    // Three columns and three rows: n = 5 gives column 1 and row 1, so x 0 and y 4.2. Tiles of 2.0
    // by 2.2 at steps of 2.15 and 2.35 leave 0.15 between them both ways.
    const Vec3 at(-2.15f + 2.15f * float((n - 1) % 3), 6.55f - 2.35f * float((n - 1) / 3), 0);
    const Ref tile = ui::panel(w, "tile" + std::to_string(n), root, at, {2.0f, 2.2f}, Color(1, 1, 1, 0.8f));
    // Used for both the tile's text and the goal on the lock, so the two name the same record.
    const Translation need = translationOf("纪录 {n}").with(std::to_string(a.maxPet));
    translate(*ui::text(w, "t_need", tile, {0, 0.7f, ui::kFront}, need.in("zh"), 0.34f, kDark), need);
    ui::text(w, "t_pay", tile, {0, 0.22f, ui::kFront}, "+" + std::to_string(a.coins), 0.34f, kOrangeText);
    // The tile is white at 0.8 opacity, so the page colour shows through it and is given as the
    // backdrop.
    tile->add<menu::TextContrast>()->backdrop = kPage;
    // The lock lies in front of the button and stops its presses until the record is reached.
    const Ref lock = ui::panel(w, menu::achievementLock(n), tile, {0, 0, 2 * ui::kFront}, {2.0f, 2.2f},
                               Color(0.25f, 0.22f, 0.2f, 1), true);
    // Its own layer: drawn whole over the labels of the tile and of the button it covers.
    lock->add<eng::DrawLayer>();
    // The icon and both texts share order 12, to draw over the lock's dark face within its layer.
    ui::icon(w, "i_lock", lock, {0, 0.5f, ui::kFront}, 0.6f, models::lockIcon(), 12);
    ui::text(w, "t_locked", lock, {0, -0.15f, ui::kFront}, "未解锁", 0.3f)->get<eng::TextLabel>()->order = 12;
    // The goal that opens it.
    const Ref goal = ui::text(w, "t_goal", lock, {0, -0.6f, ui::kFront}, need.in("zh"), 0.32f);
    translate(*goal, need);
    goal->get<eng::TextLabel>()->order = 12;
    // A child of the tile rather than of the lock, so taking the lock away leaves the button in
    // place.
    const Ref collect = ui::button(w, menu::achievementButton(n), tile, {0, -0.55f, ui::kFront},
                                   {1.7f, 0.85f}, kGreen, "领取");
    collect->add<menu::AchiveItem>();
  }
}

void buildInfoPage(eng::World& w) {
  const Ref root = page(w, "page_info", menu::kPageInfo, "关于");
  ui::text(w, "t_about", root, {0, 7.4f, 0}, "带领你的宠物大军!", 0.4f, kDark);
  ui::button(w, menu::kPolicyButton, root, {0, 6.0f, 0}, {4.0f, 0.9f}, kBlue, "隐私政策");
  ui::button(w, menu::kSocialButton, root, {0, 4.8f, 0}, {4.0f, 0.9f}, kBlue, "社区");
  ui::button(w, menu::kVideosButton, root, {0, 3.6f, 0}, {4.0f, 0.9f}, kBlue, "视频");
  // This button and the one below are untagged and carry their own InterfaceButton, unlike the
  // three above, which go by their names.
  const Ref rate = ui::button(w, "b_rateus", root, {0, 2.4f, 0}, {4.0f, 0.9f}, kGreen, "  给我们评分",
                              match::kUntaggedTag);
  ui::icon(w, "i_star", rate, {-1.4f, 0, ui::kFront}, 0.6f, models::starIcon());
  // The handler keeps a reference to the world, so the world must outlive the button. The rating
  // prompt is looked up at each press, not when the page is built; if there is none, the press
  // does nothing.
  rate->add<menu::InterfaceButton>()->onClick.push_back([&w] {
    if (auto* prompt = menu::named(w, menu::kRateGameObject)) prompt->send(menu::kShowRateWindow);
  });
  const Ref back =
      ui::button(w, "b_back", root, {0, 1.2f, 0}, {4.0f, 0.9f}, kGrey, "回到开场", match::kUntaggedTag);
  // No handler is added here, unlike for the rating button: the action is left to the Back
  // component.
  back->add<menu::InterfaceButton>();
  back->add<menu::Back>();
  root->add<menu::CheckInternet>();
}

}  // namespace content
