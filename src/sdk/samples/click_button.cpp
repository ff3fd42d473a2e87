/*
 * Compares the object tapped in this frame with its own and on a match runs the handlers in the
 * order they were bound. bindClick appends to that list and drops the handler when the object or
 * its ClickButton isn't there.
 */
#include "sdk/samples/click_button.h"

#include "platform/game_object.h"
#include "platform/tapped_object.h"

namespace sdk {

void ClickButton::onFrame() {
  if (eng::tappedObject(world()) == gameObject().ref()) click();
}

void ClickButton::click() {
  const auto handlers = onClick;  // a handler may load a scene or rebind
  for (const auto& h : handlers)
    if (h) h();
}

void bindClick(const eng::Ref& button, std::function<void()> handler) {
  if (eng::GameObject* o = button.get())
    if (ClickButton* b = o->get<ClickButton>()) b->onClick.push_back(std::move(handler));
}

}  // namespace sdk
