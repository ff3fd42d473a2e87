/*
 * At creation the label takes Order, with 0 replaced by 600 before it is applied.
 */
#include "match_flow/on_text_layer.h"

#include "platform/drawables.h"
#include "platform/game_object.h"

namespace match_flow {

void OnTextLayer::onCreate() {
  if (Order == 0) Order = kDefaultOrder;
  if (auto* label = gameObject().get<eng::TextLabel>()) label->order = Order;
}

}  // namespace match_flow
