#include "match_flow/gui_rank_system.h"

#include <string>

#include "match/controll.h"
#include "match_flow/named_objects.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace match_flow {

namespace {

match::Controll* leaderOf(const eng::Ref& r) {
  eng::GameObject* o = r.get();
  return o ? o->get<match::Controll>() : nullptr;
}

void setText(eng::GameObject* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->get<eng::TextLabel>()) label->text = text;
}

}  // namespace

std::string shortName(const std::string& name) {
  // Nicknames are Chinese as often as not: count characters, not bytes.
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (chars == guiRankSystem::kNameLength) return name.substr(0, i);
    ++chars;
  }
  return name;
}

void guiRankSystem::onStart() {
  unitsTemp.resize(std::max<size_t>(unitsTemp.size(), kSlots));
  unitsScore.resize(std::max<size_t>(unitsScore.size(), kSlots), 0);
}

void guiRankSystem::onFrame() {
  // The first refresh comes on the first frame, once every leader has its name and colour, so
  // the board never shows blank rows; then one a second. Counts and order change together, so
  // no row ever shows a bigger count below a smaller one; the leaders' own badges count live.
  timer += world().time.deltaTime;
  if (colSet && timer <= 1) return;
  timer = 0;
  if (!colSet) {
    colSet = true;
    SetColor();
  }
  GetData();
}

void guiRankSystem::onFixedStep() {
  if (crown && unitsTemp[0]) crown->setPosition(unitsTemp[0]->position());
}

void guiRankSystem::SetColor() {
  for (int i = 0; i < kSlots; ++i) {
    match::Controll* leader = leaderOf(units[size_t(i)]);
    eng::GameObject* row = unitsGUI[size_t(i)].get();
    // A leader already gone at the first refresh keeps its row's scene look; the next
    // refresh removes the row.
    if (!leader || !row) continue;
    for (const eng::Ref& child : row->children()) {
      if (child->name() == kRowBackground) {
        if (auto* s = child->get<eng::SpriteRenderer>()) s->color = leader->colorPlayer;
      } else if (child->name() == kRowName) {
        setText(child.get(), shortName(leader->names));
      }
    }
  }
}

void guiRankSystem::readScores() {
  for (int i = 0; i < kSlots; ++i) {
    unitsScore[size_t(i)] = 0;
    if (match::Controll* leader = leaderOf(units[size_t(i)]))
      unitsScore[size_t(i)] = leader->countPet;
    else if (unitsGUI[size_t(i)])
      world().destroy(unitsGUI[size_t(i)]);
  }
}

bool guiRankSystem::alreadyRanked(const eng::Ref& leader, int rank) const {
  for (int k = 0; k < rank; ++k)
    if (unitsTemp[size_t(k)] == leader) return true;
  return false;
}

void guiRankSystem::selectRank(int rank) {
  tempScore = -1;
  for (int j = 0; j < kSlots; ++j) {
    if (unitsScore[size_t(j)] > tempScore && !alreadyRanked(units[size_t(j)], rank)) {
      tempScore = unitsScore[size_t(j)];
      unitsTemp[size_t(rank)] = units[size_t(j)];
      tempUnit = j;
    }
  }
}

void guiRankSystem::GetData() {
  readScores();
  // A gone leader's row goes and the rows below it close up; stopping there would leave them
  // where the last refresh put them, out of order.
  int place = 0;
  for (int r = 0; r < kSlots; ++r) {
    selectRank(r);
    eng::GameObject* row = unitsGUI[size_t(tempUnit)].get();
    if (!row || !leaderOf(units[size_t(tempUnit)])) continue;
    row->setLocalPosition({0, -kRowStep * float(place++), 0});
    setText(row->findChild(kRowCount).get(), std::to_string(tempScore));
  }
}

}  // namespace match_flow
