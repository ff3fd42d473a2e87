#pragma once
// Reading the drawn game view back from the framebuffer being drawn.
#include "platform/desktop/letterbox.h"
#include "platform/desktop/png_writer.h"

namespace desktop {

// The pixels of the view rect (framebuffer pixels) of the current draw buffer, rows from the top.
RgbImage readView(const ViewRect& view);

}  // namespace desktop
