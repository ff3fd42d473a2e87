#pragma once
// Procedurally drawn sprites, shared like the meshes. White sprites are meant to be tinted by
// the renderer's colour; icons carry their own colours. All 128 x 128 unless noted.
#include "platform/mesh.h"

namespace content::models {

eng::SpriteRef circleSprite();       // white disc
eng::SpriteRef ringSprite();         // white ring
eng::SpriteRef roundedRectSprite();  // white rounded square
eng::SpriteRef pillSprite();         // white rounded bar, 256 x 96
eng::SpriteRef speedIcon();          // yellow lightning bolt
eng::SpriteRef shieldIcon();         // blue shield with a white rim
eng::SpriteRef crowdIcon();          // golden bell
eng::SpriteRef coinIcon();
eng::SpriteRef crownIcon();
eng::SpriteRef arrowIcon();      // white arrow pointing up
eng::SpriteRef joystickBase();   // translucent ring and disc
eng::SpriteRef joystickStick();  // white knob with a soft rim
// Symbol n (0 .. kRivalSymbols - 1) that tells a rival apart without colour: white with a dark
// outline, readable on any crowd colour and under any turn of the sprite it sits on.
inline constexpr int kRivalSymbols = 10;
eng::SpriteRef rivalSymbol(int n);
eng::SpriteRef colourSafeIcon();  // a circle, a triangle and a square: the colour-safe toggle

}  // namespace content::models
