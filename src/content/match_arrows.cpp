#include <vector>

#include "content/match_interface_parts.h"
#include "content/match_sprites.h"
#include "match/bot.h"
#include "match_flow/arrow_gui.h"
#include "platform/drawables.h"

namespace content::match_ui {

namespace {

// The arrow circles the middle of the screen, where the camera keeps the player's leader.
constexpr float kArrowRadius = 2.4f;
constexpr float kArrowSize = 0.55f;

eng::Ref arrowTemplate(eng::World& world) {
  eng::Ref holder = world.createTemplate("Arrow");
  eng::Ref arrow = world.create("arrow", holder);
  arrow->setLocalPosition({0, 0, kDepth});
  auto* gui = arrow->add<match_flow::ArrowGUI>();
  gui->metka = world.create("metka", arrow);
  gui->sprite = world.create("sprite", arrow);
  gui->sprite->setLocalPosition({0, kArrowRadius, 0});
  auto* image = gui->sprite->add<eng::SpriteRenderer>();
  image->sprite = arrowSprite();
  image->size = {kArrowSize, kArrowSize};
  image->order = kBoardOrder;  // under the panels, so offers and the end panel stay readable
  image->castShadows = false;
  gui->mark = world.create("mark", gui->sprite);
  gui->mark->setLocalPosition({0, -0.05f, -0.01f});
  auto* symbol = gui->mark->add<eng::SpriteRenderer>();  // the bot's symbol, in the colour-safe mode
  symbol->size = {kArrowSize * 0.55f, kArrowSize * 0.55f};
  symbol->order = kBoardOrder + 1;
  symbol->castShadows = false;
  return holder;
}

}  // namespace

void giveBotsArrows(eng::World& world, const std::vector<eng::Ref>& bots) {
  const eng::Ref arrow = arrowTemplate(world);
  for (const eng::Ref& bot : bots)
    if (eng::GameObject* o = bot.get())
      if (auto* b = o->get<match::Bot>()) b->Arrow = arrow;
}

}  // namespace content::match_ui
