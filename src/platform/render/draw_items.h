#pragma once
// What a frame draws, item by item in drawing order, for layout checks: the JSON that goes
// beside a screenshot.
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace render {

// The items the cameras and the screen overlay draw, in the order the renderer draws them.
std::vector<DrawItem> listDrawItems(const eng::World& world, TextLayoutCache& text);

// [{"kind", "object", "path" (ancestor names, root first), "rect" [x0, y0, x1, y1], "text"}, ...];
// a label also has "lineHeight" (pixels), a control's item "tap": true.
std::string drawItemsJson(const std::vector<DrawItem>& items);

}  // namespace render
