#include "content/match_interface_parts.h"
#include "content/match_sprites.h"
#include "content/named_objects.h"
#include "content/reading_order.h"
#include "content/sounds/sounds.h"
#include "content/translations.h"
#include "match/named_objects.h"
#include "match_flow/button_pulse.h"
#include "match_flow/end_level.h"
#include "match_flow/hide_while_shown.h"
#include "match_flow/named_objects.h"
#include "match_flow/scale_z_from_zero.h"
#include "match_flow/your_place.h"
#include "platform/audio.h"
#include "platform/draw_layer.h"
#include "platform/drawables.h"

namespace content::match_ui {

namespace {

const eng::Color kPanelColour{0.16f, 0.2f, 0.32f, 1};  // opaque: nothing of the field shows through
const eng::Color kShade{0, 0, 0, 0.45f};
// Dark enough that white captions read at 4.5 : 1 or better.
const eng::Color kGo{0.13f, 0.40f, 0.15f, 1};
const eng::Color kNo{0.36f, 0.36f, 0.39f, 1};
const eng::Color kEndShade{0, 0, 0, 0.6f};  // the field and the leaderboard behind the end panel
const eng::Color kGold{1, 0.8f, 0.2f, 1};
const eng::Color kOrange{1, 0.6f, 0.15f, 1};

// The part of a panel that pops in on real time, so it also plays while the game is paused.
eng::Ref popIn(eng::World& world, eng::Ref parent, eng::Vec3 at) {
  // The pop-in works on this child, not on the template's root. In endPanel the shade hangs on the
  // root, so it covers the view while the body is still growing.
  eng::Ref body = world.create("body", parent);
  body->setLocalPosition(at);
  auto* pop = body->add<match_flow::ScaleZfromZero>();
  pop->startSpeed = 6;
  pop->scale = 1.08f;
  pop->zoomSpeed = 0;  // after the pop-in the panel rests at its size
  return body;
}

eng::Ref halfTimeCountdown(eng::World& world) {
  eng::Ref t = world.createTemplate("halfTimeGo");
  t->add<eng::DrawLayer>();
  // No backing: play goes on under the countdown, so its texts carry the field's rim.
  const eng::Ref title = label(world, "title", t, {0, 2.4f, kDepth}, "中场休息", 0.6f, kGold);
  const eng::Ref count = label(world, match_flow::kHalfTimeText, t, {0, 1.2f, kDepth}, "5 秒", 1.1f);
  translate(*count, translationOf("秒"), "秒");
  for (const eng::Ref& text : {title, count}) text->get<eng::TextLabel>()->outline = kFieldTextOutline;
  return t;
}

eng::Ref tapToContinuePanel(eng::World& world) {
  eng::Ref t = world.createTemplate(match_flow::kTapToContinueObject);
  t->add<eng::DrawLayer>();
  backing(world, t, {0, 0, kDepth + 0.4f}, kShadeSize, kShade);
  label(world, "title", t, {0, 3.2f, kDepth}, "中场休息", 0.7f, kGold);
  hint(*label(world, match_flow::kTapText, t, {0, -3.6f, kDepth}, "点击屏幕继续", kHintSize));
  return t;
}

eng::Ref bonusCrowdOffer(eng::World& world) {
  eng::Ref t = world.createTemplate(match_flow::kBonusCrowdObject);
  t->add<eng::DrawLayer>();
  eng::Ref body = popIn(world, t, {0, 0, kDepth - 0.3f});
  backing(world, body, {0, 0.2f, 0.1f}, {5.4f, 5.2f}, kPanelColour);
  label(world, "title", body, {0, 2.1f, 0}, "额外宠物", 0.55f, kGold);
  label(world, "text", body, {0, 1.1f, 0}, "观看视频\n立即获得20只宠物!", 0.34f);
  button(world, match_flow::kCrowdButton, body, {0, -0.4f, -0.05f}, "领取 +20", kGo);
  button(world, match_flow::kNoCrowdButton, body, {0, -1.6f, -0.05f}, "不用了", kNo);
  return t;
}

eng::Ref extraTimeOffer(eng::World& world) {
  eng::Ref t = world.createTemplate(match_flow::kExtraTimeObject);
  t->add<eng::DrawLayer>();
  // Low enough that the clock's "time is up" above it stays clear of it.
  eng::Ref body = popIn(world, t, {0, -0.4f, -0.3f});
  backing(world, body, {0, 0.3f, 0.1f}, {5.4f, 6.4f}, kPanelColour);
  label(world, "title", body, {0, 2.9f, 0}, "加时赛", 0.6f, kGold);
  eng::Ref circle = world.create(match_flow::kOfferCircle, body);
  circle->setLocalPosition({0, 1.3f, 0});
  auto* image = circle->add<eng::SpriteRenderer>();
  image->sprite = discSprite();
  image->color = kOrange;
  image->size = {1.8f, 1.8f};
  image->fillMethod = eng::FillMethod::Radial360;
  image->order = kButtonOrder;
  label(world, "text", body, {0, -0.1f, 0}, "观看视频继续比赛", 0.34f);
  button(world, match_flow::kExtraTimeButton, body, {0, -1.1f, -0.05f}, "继续", kGo);
  button(world, match_flow::kNoExtraTimeButton, body, {0, -2.3f, -0.05f}, "不用了", kNo);
  return t;
}

eng::Ref endPanel(eng::World& world) {
  eng::Ref t = world.createTemplate(match::kEndLevelObject);
  t->add<eng::DrawLayer>();
  t->add<match_flow::EndLevel>();
  t->add<match_flow::HideWhileShown>()->hidden = kLeaderboardObject;  // no rows sticking out behind it
  auto* payout = t->add<eng::AudioSource>();  // the payout jingle; a defeat silences it
  payout->clip = sounds::coins();
  payout->playOnCreate = true;
  backing(world, t, {0, 0, 0.4f}, kShadeSize, kEndShade);
  eng::Ref body = popIn(world, t, {0, 0, -0.3f});
  backing(world, body, {0, 0, 0.1f}, {5.6f, 7.8f}, kPanelColour);
  label(world, "title", body, {0, 3.2f, 0}, "比赛结束", 0.55f, kGold);
  eng::Ref caption = label(world, "t_placeCaption", body, {0, 2.4f, 0}, "名次", 0.34f);
  eng::Ref place = label(world, kPlaceText, body, {0, 1.5f, 0}, "-", 1.2f, kGold);
  auto* yourPlace = place->add<match_flow::YourPlace>();
  yourPlace->caption = caption;
  yourPlace->knockedOut = "出局";
  // The place is written at the end: each text it can be gets a helper of its own.
  for (const char* text : {"出局", "1st", "2nd", "3rd", "4th", "5th", "6th"})
    translate(*place, translationOf(text), text);
  yourPlace->knockedOutNote = label(world, "t_knockedOut", body, {0, 2.4f, 0}, "你的队伍被打败了", 0.34f);
  yourPlace->knockedOutNote->setActive(false);
  eng::Ref coin = world.create("coinIco", body);
  coin->setLocalPosition({-0.8f, 0.1f, 0});
  auto* coinImage = coin->add<eng::SpriteRenderer>();
  coinImage->sprite = discSprite();
  coinImage->color = kGold;
  coinImage->size = {0.6f, 0.6f};
  coinImage->order = kButtonOrder;
  eng::Ref coins = label(world, match_flow::kYourCoinsText, body, {-0.3f, 0.1f, 0}, "0", 0.6f);
  coins->get<eng::TextLabel>()->align = eng::TextAlign::Left;
  inReadingOrder(world, {coin.get(), coins.get()});
  eng::Ref triple = button(world, match_flow::kTripleCoinsButton, body, {0, -1.3f, -0.05f}, "三倍领取", kGo);
  auto* pulse = triple->findChild(kButtonCaption)->add<match_flow::ButtonZfix>();
  pulse->scale = 1.15f;
  pulse->speed = 0.4f;
  button(world, match_flow::kToMenuButton, body, {0, -2.6f, -0.05f}, "返回主菜单", kNo);
  return t;
}

}  // namespace

Panels buildPanels(eng::World& world) {
  // Filled by position in the order of the fields of Panels. All are of type eng::Ref, so a
  // swapped pair would still compile and show the wrong panel.
  return {halfTimeCountdown(world), tapToContinuePanel(world), bonusCrowdOffer(world), extraTimeOffer(world),
          endPanel(world)};
}

}  // namespace content::match_ui
