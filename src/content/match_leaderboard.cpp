#include <string>
#include <vector>

#include "content/match_interface_parts.h"
#include "content/match_sprites.h"
#include "content/models/models.h"
#include "content/named_objects.h"
#include "content/ui_kit.h"
#include "match_flow/gui_rank_system.h"
#include "match_flow/named_objects.h"
#include "match_flow/rival_mark.h"
#include "platform/drawables.h"

namespace content::match_ui {

namespace {

// The board sits in the top-left corner; its rows are laid out 0.5 apart and the whole board
// is shrunk so ten rows take a third of the screen height.
constexpr eng::Vec3 kBoardCorner{-2.95f, 3.9f, 0};
constexpr float kBoardScale = 0.6f;
constexpr float kRowWidth = 2.6f;
constexpr float kRowText = 0.42f;     // 15 CSS pixels once the board is shrunk
constexpr float kCountRoom = 0.95f;   // three digits, the row's margin and a gap before the name
constexpr float kCrownHeight = 3.7f;  // above the counter box that floats 2 over a leader, and its name

eng::Ref row(eng::World& world, const std::string& name, eng::Ref board, const match_flow::RivalMark* rival) {
  eng::Ref r = world.create(name, board);
  eng::Ref bg = world.create(match_flow::kRowBackground, r);
  bg->setLocalPosition({kRowWidth * 0.5f, 0, 0.05f});
  auto* sprite = bg->add<eng::SpriteRenderer>();
  sprite->sprite = boxSprite();
  sprite->size = {kRowWidth, 0.44f};
  sprite->order = kBoardOrder;
  float nameAt = 0.12f;
  if (rival) {
    eng::Ref mark = world.create("mark", r);
    mark->setLocalPosition({0.26f, 0, -0.01f});
    auto* symbol = mark->add<eng::SpriteRenderer>();
    symbol->sprite = rival->symbol;
    symbol->size = {0.4f, 0.4f};
    symbol->order = kBoardOrder + 1;
    nameAt = 0.52f;
  }
  eng::Ref nameLabel = label(world, match_flow::kRowName, r, {nameAt, 0, -0.01f}, "", kRowText, eng::Color(1),
                             kBoardOrder + 1);
  nameLabel->get<eng::TextLabel>()->align = eng::TextAlign::Left;
  // A long name shrinks to keep clear of the count (up to three digits) at the row's end, with a
  // gap between them so that a name ending in digits doesn't read on into the count.
  nameLabel->get<eng::TextLabel>()->box = {kRowWidth - kCountRoom - nameAt, kRowText};
  nameLabel->get<eng::TextLabel>()->outline = kFieldTextOutline;  // readable on light row colours too
  eng::Ref count = label(world, match_flow::kRowCount, r, {kRowWidth - 0.12f, 0, -0.01f}, "0", kRowText,
                         eng::Color(1), kBoardOrder + 1);
  count->get<eng::TextLabel>()->align = eng::TextAlign::Right;
  count->get<eng::TextLabel>()->outline = kFieldTextOutline;
  return r;
}

eng::Ref crown(eng::World& world) {
  eng::Ref c = world.create("crown");
  eng::Ref look = world.create("crownLook", c);
  look->setLocalPosition({0, kCrownHeight, 0});
  auto* mesh = look->add<eng::MeshRenderer>();
  mesh->mesh = models::crown();
  mesh->materials = {models::plainMaterial()};
  auto* spin = look->add<eng::Animation>();
  spin->motion = eng::Motion::Spin;
  spin->speed = 0.4f;
  return c;
}

}  // namespace

void buildLeaderboard(eng::World& world, eng::Ref gui, const std::vector<eng::Ref>& leaders) {
  eng::Ref board = world.create(kLeaderboardObject, gui);
  board->setLocalPosition(kBoardCorner);
  ui::pin(*board, {-1, 1}, {0.3f, 1.87f});
  board->setLocalScale(eng::Vec3(kBoardScale));
  auto* rank = board->add<match_flow::guiRankSystem>();
  rank->crown = crown(world);
  for (size_t i = 0; i < size_t(match_flow::guiRankSystem::kSlots); ++i) {
    // Slot 0 is the player's leader; its row is the one the end panel reads.
    const eng::GameObject* leader = i < leaders.size() ? leaders[i].get() : nullptr;
    eng::Ref r = row(world, i == 0 ? match_flow::kHeroRowObject : "num" + std::to_string(i), board,
                     leader ? leader->get<match_flow::RivalMark>() : nullptr);
    r->setLocalPosition({0, -match_flow::guiRankSystem::kRowStep * float(i), 0});
    rank->unitsGUI.push_back(r);
    rank->units.push_back(i < leaders.size() ? leaders[i] : eng::Ref{});
  }
}

}  // namespace content::match_ui
