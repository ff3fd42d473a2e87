/*
 * Wakes the renderer in its world when enabling changes, and carries its local box into world
 * space.
 */
#include "platform/renderer.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace eng {

Renderer::~Renderer() = default;

void Renderer::enabledChanged() { world().wakeRenderer(*this); }

Bounds Renderer::worldBounds() const { return localBounds().transformed(gameObject().localToWorld()); }

}  // namespace eng
