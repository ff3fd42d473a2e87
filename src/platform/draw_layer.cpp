/*
 * Stamps layers from one shared counter; a copy takes a fresh number.
 */
#include "platform/draw_layer.h"

namespace eng {

namespace {
uint32_t g_made = 0;
}

DrawLayer::DrawLayer() : made_(++g_made) {}

DrawLayer::DrawLayer(const DrawLayer& o) : Component(o), order(o.order), made_(++g_made) {}

}  // namespace eng
