/*
 * Switches the renderers of a named object's whole subtree; the name is looked up on each switch,
 * and nothing happens if it is not found.
 */
#include "match_flow/hide_while_shown.h"

#include "platform/renderer.h"
#include "platform/world.h"

namespace match_flow {

namespace {

void showAll(eng::GameObject& o, bool on) {
  // Touches the drawing alone: the objects stay active.
  if (auto* drawing = o.get<eng::Renderer>()) drawing->setEnabled(on);
  for (const eng::Ref& child : o.children()) showAll(*child, on);
}

}  // namespace

void HideWhileShown::show(bool on) {
  if (const eng::Ref target = world().find(hidden)) showAll(*target, on);
}

}  // namespace match_flow
