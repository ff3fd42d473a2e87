#include "platform/renderer.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace eng {

Renderer::~Renderer() = default;

void Renderer::enabledChanged() { world().wakeRenderer(*this); }

const Bounds& Renderer::worldBounds() const {
  const GameObject& o = gameObject();
  const Bounds local = localBounds();
  const uint32_t placed = o.placementVersion();
  if (placed != boxPlacement_ || local != boxFrom_) {
    // Field by field: a whole-box copy went through memory in pieces the wide reads waited on.
    const Bounds box = local.transformed(o.localToWorld());
    worldBox_.center = box.center;
    worldBox_.extents = box.extents;
    boxFrom_ = local;
    boxPlacement_ = placed;
  }
  return worldBox_;
}

}  // namespace eng
