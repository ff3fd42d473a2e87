/*
 * Waits out the frame it was created in, then writes the end panel's place label a single time and
 * removes itself. With the player's leader gone, the knocked-out text is written in place of a
 * rank.
 */
#include "match_flow/your_place.h"

#include <array>
#include <utility>

#include "match/named_objects.h"
#include "match_flow/named_objects.h"
#include "match_flow/translate_languages.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace match_flow {

std::string YourPlace::placeText(float rowHeight) {
  // Row heights are written as exact multiples of -0.5, so exact comparison is meant.
  static const std::array<std::pair<float, const char*>, 6> places{{
      {0.0f, "1st"},
      {-0.5f, "2nd"},
      {-1.0f, "3rd"},
      {-1.5f, "4th"},
      {-2.0f, "5th"},
      {-2.5f, "6th"},
  }};
  // A row at -1.0 gives "3rd"; one at -0.75, between two places, matches nothing and gives the
  // dash.
  for (const auto& [height, text] : places)
    if (rowHeight == height) return text;
  return "-";
}

void YourPlace::onCreate() { createdFrame_ = world().time.frameCount; }

void YourPlace::onFrame() {
  if (world().time.frameCount == createdFrame_) return;
  eng::Ref row = world().find(kHeroRowObject);
  ss = "-";
  if (!world().find(match::kHeroObject))
    tellKnockedOut();
  else if (row)
    ss = placeText(row->localPosition().y);
  setTranslatedText(&gameObject(), ss);
  gameObject().remove(this);
}

void YourPlace::tellKnockedOut() {
  ss = knockedOut;
  eng::GameObject* note = knockedOutNote.get();
  // The caption is hidden only when a note can replace it.
  if (!note) return;
  note->setActive(true);
  if (eng::GameObject* c = caption.get()) c->setActive(false);
}

}  // namespace match_flow
