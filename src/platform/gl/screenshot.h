#pragma once
// Reading the drawn game view back from the framebuffer being drawn.
#include "platform/render/letterbox.h"
#include "platform/render/png_writer.h"

namespace render {

// The pixels of the view rect (framebuffer pixels) of the current draw buffer, rows from the top.
RgbImage readView(const ViewRect& view);

}  // namespace render
