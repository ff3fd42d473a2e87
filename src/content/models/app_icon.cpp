#include "content/models/app_icon.h"

#include "content/models/canvas.h"
#include "content/models/colours.h"
#include "content/models/menu_icons.h"

namespace content::models {

eng::SpriteRef appIcon(int size) {
  namespace c = colours;
  const float s = float(size);
  Canvas cv(size, size);
  cv.fill(roundedBox({s / 2, s / 2}, {s, s}, 0), c::kGrass);
  // Launchers keep the middle 80% of a maskable icon: the disc and the paw stay inside it.
  cv.fill(circle({s / 2, s / 2}, s * 0.36f), c::kGrassDark);
  const float pawScale = s * 0.46f / 128;
  paintPaw(cv, eng::Vec2(s / 2) - eng::Vec2(64, 68) * pawScale, pawScale, c::kWhite);
  return cv.finish("appIcon");
}

}  // namespace content::models
