#pragma once
// Fitting the game's view into a window: the hosts make the view the window's own shape, so it
// fills the window (in framebuffer pixels on a high-density screen); a view of another shape
// would keep its aspect, centred.
#include "platform/math.h"

namespace render {

struct ViewRect {
  eng::Vec2 origin{0};  // bottom-left corner in window pixels, origin bottom left
  eng::Vec2 size{0};

  bool contains(eng::Vec2 p) const;
};

// The largest rectangle of the game's aspect centred in the window.
ViewRect letterbox(eng::Vec2 window, eng::Vec2 game);

// A window point (pixels, origin top left, as window systems report them) in game-view
// pixels (origin bottom left), for a view rect in the same window pixels.
eng::Vec2 windowToGame(eng::Vec2 windowPoint, eng::Vec2 window, const ViewRect& view, eng::Vec2 game);

}  // namespace render
