#pragma once
// Procedurally drawn menu icons, 128 x 128, white on clear so a button's tint colours them,
// except the gift and the star, which carry their own colours.
#include "content/models/canvas.h"
#include "platform/mesh.h"

namespace content::models {

eng::SpriteRef playIcon();      // triangle pointing right
eng::SpriteRef soundIcon();     // speaker with waves
eng::SpriteRef soundOffIcon();  // the speaker without waves: sound off
eng::SpriteRef videoIcon();     // film camera, for rewarded videos
eng::SpriteRef lockIcon();
eng::SpriteRef pawIcon();  // pets
// The paw of pawIcon, its 128 x 128 box placed at origin and scaled.
void paintPaw(Canvas& cv, eng::Vec2 origin, float scale, eng::Color colour);
eng::SpriteRef plusIcon();  // upgrades
eng::SpriteRef closeIcon();
eng::SpriteRef checkIcon();
eng::SpriteRef giftIcon();  // red box, gold ribbon
eng::SpriteRef starIcon();  // gold star, for rating

}  // namespace content::models
