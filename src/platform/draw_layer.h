#pragma once
// The root of a drawing layer. This object and everything under it draw together, above all
// that lies beneath it (the layer it sits in, or the scene), whatever their drawing orders: a
// panel is one, so nothing of the page under it shows through. Layers side by side stack by
// order, then the one made later on top. Within a layer the drawing order rules as before.
#include <cstdint>

#include "platform/component.h"

namespace eng {

class DrawLayer : public Component {
 public:
  DrawLayer();
  DrawLayer(const DrawLayer& o);

  int order = 0;
  uint32_t made() const { return made_; }  // grows with every layer made, copies included

 private:
  uint32_t made_;
};

}  // namespace eng
