#pragma once
// Base of every drawing component: what it covers and whether a camera sees it.
#include "platform/bounds.h"
#include "platform/component.h"

namespace eng {

// What a renderer draws. The draw list tells thousands of renderers a frame apart by it: one
// compare where a chain of dynamic_casts walked the class tree for each.
enum class RendererKind { Mesh, Sprite, Text, Slider, Burst, ScreenCircle };

class Renderer : public Component {
 public:
  explicit Renderer(RendererKind k) : kind(k) {}
  Renderer(const Renderer& o) : Component(o), kind(o.kind), order(o.order), castShadows(o.castShadows) {}
  ~Renderer() override;

  const RendererKind kind;
  int order = 0;  // drawing order among transparent and interface items; higher on top
  bool castShadows = true;

  // The box the renderer covers in its object's local space.
  virtual Bounds localBounds() const = 0;
  // The local box placed in the world; worked out again only when the box or the placement
  // changed, as most renderers in play stand still.
  // Handed out where it is kept: a copy of the box went out in pieces too narrow for the
  // caller's wide reads, which then waited on them.
  const Bounds& worldBounds() const;
  // Seen by at least one camera at the last visibility pass.
  bool isVisible() const { return visible_; }

 private:
  friend class World;
  void enabledChanged() override;
  bool visible_ = false;
  bool registered_ = false;
  size_t slot_ = 0;  // place in the world's list of renderers while registered
  // The last world box, and the local box and placement version it was made from (placement
  // versions start at 1).
  mutable Bounds worldBox_;
  mutable Bounds boxFrom_;
  mutable uint32_t boxPlacement_ = 0;
};

// The renderer as the drawable T (which names its kind as T::kKind), or nullptr.
template <class T>
const T* drawableAs(const Renderer* r) {
  return r && r->kind == T::kKind ? static_cast<const T*>(r) : nullptr;
}
template <class T>
T* drawableAs(Renderer* r) {
  return r && r->kind == T::kKind ? static_cast<T*>(r) : nullptr;
}

}  // namespace eng
