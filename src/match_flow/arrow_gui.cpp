#include "match_flow/arrow_gui.h"

#include <cmath>

#include "match/messages.h"
#include "match/named_objects.h"
#include "match_flow/main_system.h"
#include "match_flow/rival_mark.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/message.h"
#include "platform/world.h"
#include "sdk/named_objects.h"

namespace match_flow {

ENG_MESSAGE(ArrowGUI, SetBot, match::kSetBot);

namespace {

// The turn about the screen's axis by minus the bearing of (x, z), from the half angle's cosine
// and sine: what angleAxis(-atan2(x, z)) gives, without the arc tangent and the sine and cosine
// behind it. Each half-angle formula is taken on the side where it loses no digits.
eng::Quat turnAgainst(float x, float z) {
  const float length = std::sqrt(x * x + z * z);
  if (length <= 0) return eng::Quat(1, 0, 0, 0);
  const float c = z / length, s = x / length;
  float halfCos, halfSin;
  if (c >= 0) {
    halfCos = std::sqrt((1 + c) * 0.5f);
    halfSin = s / (2 * halfCos);
  } else {
    halfSin = std::copysign(std::sqrt((1 - c) * 0.5f), s);
    halfCos = s / (2 * halfSin);
  }
  return eng::Quat(halfCos, -halfSin * eng::kForward);
}

}  // namespace

// An arrow without a parent is its own holder, so moving or destroying the holder works in both
// cases.
eng::Ref ArrowGUI::holder() const {
  eng::Ref parent = gameObject().parent();
  return parent ? parent : ref();
}

void ArrowGUI::SetBot(eng::Ref bot) { Bot = bot; }

void ArrowGUI::onStart() {
  eng::Random& random = world().random;
  timer = random.range(-0.99f, 1.12f);
  Hero = world().find(match::kHeroObject);
  match_ = world().find(Umbrix::kMainSystemObject);
  system_ = match_ ? match_->get<MainSystem>() : nullptr;
  if (metka && Hero) {
    metka->setPosition(Hero->position());
    metka->setParent(Hero, true);
  }
  if (eng::Camera* camera = world().mainCamera(); camera && holder()) {
    eng::GameObject& h = *holder();
    h.setPosition(camera->gameObject().position());
    h.setParent(camera->ref(), true);
    h.setLocalRotation(eng::Quat(1, 0, 0, 0));
  }
  // Drawn in the colour-safe mode too, so a seeded match takes the same random numbers.
  eng::Vec3 rgb;
  rgb.r = random.range(0.01f, 0.79f);
  rgb.g = random.range(0.01f, 0.79f);
  rgb.b = random.range(0.01f, 0.79f);
  const RivalMark* rival = Bot ? Bot->get<RivalMark>() : nullptr;
  if (rival) rgb = eng::Vec3(rival->colour);
  if (sprite)
    if (auto* s = sprite->get<eng::SpriteRenderer>()) s->color = eng::Color(rgb, 0.82f);
  if (mark) {
    auto* s = mark->get<eng::SpriteRenderer>();
    if (s) s->sprite = rival ? rival->symbol : nullptr;
    // A mark without a symbol draws nothing: switched off, it is neither turned nor placed.
    mark->setActive(s && s->sprite);
  }
  if (Bot) Bot->send(match::kSetColorPets, eng::Color(rgb, 0.7f));
}

void ArrowGUI::onFrame() {
  if (!metka) return;
  if (!Bot) {
    world().destroy(holder());
    return;
  }
  if (system_ && match_ && system_->stepGame == 3) {
    place(eng::Vec3(0, kHiddenHeight, 0));  // the match is over
    return;
  }
  timer += world().time.deltaTime;
  if (timer > kHideAfter && Hero) {
    const bool near = glm::distance(Hero->position(), Bot->position()) < kNearDistance;
    place(near ? eng::Vec3(0, kHiddenHeight, 0) : eng::Vec3(0));
  }
  // A hidden arrow is turned again in the frame it shows.
  if (holder()->localPosition() != eng::Vec3(0, kHiddenHeight, 0)) point();
}

// The bot's bearing from the aiming point, the turn about y that looking at the bot gives,
// worked out from the direction alone: turning the aiming point each frame cost a twentieth
// of the match. The arrow turns the other way about the screen's axis, its symbol back
// upright: one turn and its inverse, without going through angles.
void ArrowGUI::point() {
  const eng::Vec3 to = Bot->position() - metka->position();
  if (glm::length(to) <= 1e-6f) return;
  const eng::Quat turn = turnAgainst(to.x, to.z);
  gameObject().setLocalRotation(turn);
  if (mark && mark->activeSelf()) mark->setLocalRotation(glm::conjugate(turn));
}

// Written only when it moves: every write marks the arrow's whole subtree for a new transform.
void ArrowGUI::place(eng::Vec3 at) const {
  eng::GameObject& h = *holder();
  if (h.localPosition() != at) h.setLocalPosition(at);
}

}  // namespace match_flow
