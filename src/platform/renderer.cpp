#include "platform/renderer.h"

#include "platform/game_object.h"

namespace eng {

Renderer::~Renderer() = default;

Bounds Renderer::worldBounds() const { return localBounds().transformed(gameObject().localToWorld()); }

}  // namespace eng
