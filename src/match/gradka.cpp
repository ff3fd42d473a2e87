/*
 * Coming into view stops the countdown and grows produce if the bed is cleared; going out of view
 * starts it on a planted bed, and the frame step clears the bed when time is up. Produce hangs
 * under the holder picked at start, so clearing destroys that holder's children.
 */
#include "match/gradka.h"

#include "platform/drawables.h"
#include "platform/log.h"
#include "platform/world.h"

namespace match {

void Gradka::onStart() {
  const auto& children = gameObject().children();
  grad = children.empty() ? eng::Ref{} : children.back();
  if (eng::GameObject* g = grad.get())
    if (auto* mesh = g->get<eng::MeshRenderer>()) mesh->setEnabled(false);
}

void Gradka::onVisible() {
  startTimer = false;
  timer = 0;
  if (cleared) grow();
}

void Gradka::onInvisible() {
  if (!cleared) startTimer = true;
}

void Gradka::onFrame() {
  if (!startTimer) return;
  timer += world().time.deltaTime;
  if (timer > kRegrowSeconds) clear();
}

void Gradka::grow() {
  eng::GameObject* holder = grad.get();
  if (!holder) return;
  if (food.size() < size_t(kProduceKinds)) {
    eng::debugLog("Gradka on " + gameObject().name() + " needs 3 produce templates");
    return;
  }
  eng::Random& random = world().random;
  const eng::Ref tpl = food[size_t(random.range(0, kProduceKinds))];
  eng::GameObject* t = tpl.get();
  if (!t) return;
  const eng::Ref produce = world().instantiate(tpl, gameObject().position(), t->rotation());
  produce->setParent(grad);
  // The upper bound is excluded, so the draw is 0 to 3 and the turn 0, 90, 180 or 270 degrees.
  produce->rotate({0, 90.0f * float(random.range(0, kTurns)), 0});
  // Set last: after an early return above, the bed still counts as cleared and tries again when
  // next seen.
  cleared = false;
}

// Eaten or not, the whole arrangement goes.
void Gradka::clear() {
  cleared = true;
  if (eng::GameObject* holder = grad.get())
    for (const eng::Ref& child : holder->children()) world().destroy(child);
  startTimer = false;
}

}  // namespace match
