/*
 * Turns press and release calls into one-frame edges plus held state, with endFrame clearing the
 * edges.
 */
#include "platform/input.h"

namespace eng {

float Input::axis(std::string_view name) const {
  auto it = axes.find(name);
  return it == axes.end() ? 0.0f : it->second;
}

void Input::endFrame() {
  pointerDown = false;
  pointerUp = false;
  // Untaken presses move to keysLeft; the clear then drops the older leftovers.
  keysLeft.swap(keysDown);
  keysDown.clear();
}

void Input::pressPointer(Vec2 at) {
  pointer = at;
  if (!pointerHeld) pointerDown = true;
  pointerHeld = true;
}

void Input::releasePointer() {
  if (pointerHeld) pointerUp = true;
  pointerHeld = false;
}

void Input::pressKey(Key k) {
  // A repeated press of a held key is no new press.
  if (!keysHeld.count(k)) keysDown.insert(k);
  keysHeld.insert(k);
}

void Input::releaseKey(Key k) { keysHeld.erase(k); }

}  // namespace eng
