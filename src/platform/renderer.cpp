#include "platform/renderer.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace eng {

Renderer::~Renderer() = default;

void Renderer::enabledChanged() { world().wakeRenderer(*this); }

Bounds Renderer::worldBounds() const {
  const GameObject& o = gameObject();
  const Bounds local = localBounds();
  const uint32_t placed = o.placementVersion();
  if (placed != boxPlacement_ || local != boxFrom_) {
    worldBox_ = local.transformed(o.localToWorld());
    boxFrom_ = local;
    boxPlacement_ = placed;
  }
  return worldBox_;
}

}  // namespace eng
