/*
 * Scales the game's view to fit the window, centres it, and maps window points back into it.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

namespace render {

bool ViewRect::contains(eng::Vec2 p) const {
  return p.x >= origin.x && p.y >= origin.y && p.x < origin.x + size.x && p.y < origin.y + size.y;
}

ViewRect letterbox(eng::Vec2 window, eng::Vec2 game) {
  if (window.x <= 0 || window.y <= 0 || game.x <= 0 || game.y <= 0) return {};
  // The tighter axis decides: a 1000x500 window and a 400x300 game give min(2.5, 1.67), so 667x500
  // at (166, 0).
  const float scale = std::min(window.x / game.x, window.y / game.y);
  const eng::Vec2 size = game * scale;
  // Whole pixels, so the view never blurs across a half pixel.
  const eng::Vec2 rounded(std::max(1.0f, float(int(size.x + 0.5f))),
                          std::max(1.0f, float(int(size.y + 0.5f))));
  const eng::Vec2 origin(float(int((window.x - rounded.x) * 0.5f)),
                         float(int((window.y - rounded.y) * 0.5f)));
  return {origin, rounded};
}

eng::Vec2 windowToGame(eng::Vec2 windowPoint, eng::Vec2 window, const ViewRect& view, eng::Vec2 game) {
  if (view.size.x <= 0 || view.size.y <= 0) return eng::Vec2(0);
  // Window points count y downwards and the rect upwards, so y is flipped before the origin is
  // subtracted.
  const eng::Vec2 flipped(windowPoint.x, window.y - windowPoint.y);
  return (flipped - view.origin) * (game / view.size);
}

}  // namespace render
