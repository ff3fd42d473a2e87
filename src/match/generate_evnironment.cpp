#include "match/generate_evnironment.h"

#include "match/controll.h"
#include "match/destroy_far.h"
#include "match/named_objects.h"
#include "platform/world.h"

namespace match {

namespace {
constexpr float kCheckAtOnce = 999;
constexpr int kCommonOdds = 2;
constexpr int kCommonOddsMini = 5;
}  // namespace

void GenerateEvnironment::onStart() {
  hero_ = world().find(kHeroObject);
  timer = kCheckAtOnce;
  if (timerGenerate == 0) timerGenerate = kDefaultInterval;
}

void GenerateEvnironment::onFrame() {
  // Nothing spawns before the first tap: the spot's timer starts with the clock.
  // A match never goes back to waiting, so the leader is asked only until it has started.
  if (!tapped_ && waitsForFirstTap(hero_)) return;
  tapped_ = true;
  timer += world().time.deltaTime;
  if (timer <= timerGenerate) return;
  timer = 0;
  if (doit) {
    Generate();
    doit = false;
  } else {
    doit = true;
  }
}

void GenerateEvnironment::onTriggerStay(eng::Collider&) { doit = false; }

void GenerateEvnironment::Generate() {
  if (Objects.empty()) return;
  const eng::Ref tpl = Objects[pickEntry()];
  eng::GameObject* t = tpl.get();
  if (!t || removedAtOnce(*t)) return;
  const eng::Ref piece = world().instantiate(tpl, gameObject().position(), t->rotation());
  piece->translate({0, kDropHeight, 0}, eng::Space::World);
}

// A piece that the far-object removal would take at its first check is not worth dropping:
// each one is a falling body for nothing.
bool GenerateEvnironment::removedAtOnce(const eng::GameObject& templ) const {
  if (!templ.getInChildren<DestroyFar>(true)) return false;
  const eng::GameObject* hero = world().find(kHeroObject).get();
  return hero && glm::distance(hero->position(), gameObject().position()) > DestroyFar::kMaxDistance;
}

// With a single template there are no rarer entries to fall back on.
size_t GenerateEvnironment::pickEntry() {
  eng::Random& random = world().random;
  const bool common = random.range(0, miniEnv ? kCommonOddsMini : kCommonOdds) == 0;
  if (common || Objects.size() == 1) return 0;
  return size_t(random.range(1, int(Objects.size())));
}

}  // namespace match
