#include "app/match_report.h"

#include "content/named_objects.h"
#include "match/controll.h"
#include "match/named_objects.h"
#include "match_flow/named_objects.h"
#include "platform/drawables.h"

namespace app {

namespace {

std::string labelText(eng::World& world, const char* name) {
  eng::GameObject* o = world.find(name).get();
  auto* label = o ? o->get<eng::TextLabel>() : nullptr;
  return label ? label->text : std::string();
}

}  // namespace

void MatchReport::afterFrame(eng::World& world) {
  if (eng::GameObject* hero = world.find(match::kHeroObject).get())
    if (auto* leader = hero->get<match::Controll>()) {
      crowd_ = leader->countPet;
      score_ = leader->scoreAll;
    }
  if (!world.find(match::kEndLevelObject)) return;
  // The place label is written after the panel's first frame. The coins are the match's own
  // payout, read once: the doubled reward leaves for the menu in the frame it is granted.
  if (std::string place = labelText(world, content::kPlaceText); !place.empty()) place_ = place;
  if (!ended_) coins_ = labelText(world, match_flow::kYourCoinsText);
  ended_ = true;
}

std::optional<std::string> MatchReport::summary() const {
  if (!ended_) return std::nullopt;
  return "match over: place " + place_ + ", crowd " + std::to_string(crowd_) + ", score " +
         std::to_string(score_) + ", coins " + coins_;
}

}  // namespace app
