#include "match_flow/buttons_after_level.h"

#include <array>
#include <utility>

#include "match_flow/named_objects.h"
#include "platform/tapped_object.h"
#include "platform/world.h"
#include "sdk/ads_go.h"
#include "sdk/messages.h"

namespace match_flow {

namespace {

constexpr int kExtraTimeReward = 1;
constexpr int kDoubledReward = 2;

// Without an ad facade in the scene there is no one to ask; the press does nothing.
void tellAds(eng::World& world, eng::Message message, const eng::Value& arg) {
  if (eng::GameObject* ads = world.find(Umbrix::ads_go::OBJECT_NAME).get()) ads->send(message, arg);
}

}  // namespace

void ButtonsAfterLevel::onFrame() {
  // Held, not only pressed: a finger that slides onto a button presses it.
  if (!world().input.pointerHeld) return;
  if (eng::GameObject* button = eng::pointedObject(world()).get(); button && button->compareTag(kButtonTag))
    PressButton(button->name());
}

void ButtonsAfterLevel::PressButton(const std::string& name) {
  using Action = void (*)(eng::World&);
  static const std::array<std::pair<const char*, Action>, 3> buttons{{
      {kExtraTimeButton, [](eng::World& w) { tellAds(w, Umbrix::kShowRewarded, kExtraTimeReward); }},
      {kToMenuButton,
       [](eng::World& w) {
         w.time.timeScale = 1;
         tellAds(w, Umbrix::kShowInterstitial, "to_main_menu");
         w.loadScene("menu");
       }},
      {kTripleCoinsButton,
       [](eng::World& w) {
         w.time.timeScale = 1;
         tellAds(w, Umbrix::kShowRewarded, kDoubledReward);
       }},
  }};
  for (const auto& [button, action] : buttons)
    if (name == button) action(world());
}

}  // namespace match_flow
