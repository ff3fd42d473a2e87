#pragma once
// Building blocks of the interface scenes (menu, opening screen, start-up): flat panels,
// pressable buttons and text labels in the x-y plane, facing a camera that looks along +z.
#include <string>

#include "match_flow/named_objects.h"
#include "platform/drawables.h"
#include "platform/world.h"

namespace content::ui {

inline constexpr float kFront = -0.05f;  // a label sits this far in front of its panel

// A rounded tile of the given colour and size (world units), corners of the same radius at
// every size. The sprite colour stays white, so tints set by code filter the tile's colour.
eng::SpriteRef tileSprite(eng::Color color, eng::Vec2 size);

// A flat tinted panel; with a collider it also stops presses meant for what lies behind it.
eng::Ref panel(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, eng::Vec2 size,
               eng::Color color, bool blocksPresses = false);
// A pressable panel: tagged "Button" (or the given tag) with a box collider for the pointer ray,
// and a child "label" with its caption.
eng::Ref button(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, eng::Vec2 size,
                eng::Color color, const std::string& caption,
                const std::string& tag = match_flow::kButtonTag);
eng::Ref text(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local,
              const std::string& content, float size, eng::Color color = eng::Color(1));
// A picture on a panel or button, drawn over its labels' panel; no collider of its own, so
// presses go to what it sits on. One beside a caption leads it in reading order, so a
// right-to-left language puts it on the other side.
eng::Ref icon(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local, float size,
              eng::SpriteRef sprite, int order = 5);
// A dark veil over the whole view behind a pop-up, a little behind its parent: it dims the page
// and takes the presses meant for what lies under it.
eng::Ref veil(eng::World& w, eng::Ref parent);
// An empty object that only places its children.
eng::Ref anchor(eng::World& w, const std::string& name, eng::Ref parent, eng::Vec3 local);
// Keeps o at an edge or a corner of the screen, margin in from it (per axis: edge -1 left or
// bottom, 1 right or top, 0 left alone); centre is the point of o's parent plane straight ahead
// of the camera.
void pin(eng::GameObject& o, eng::Vec2 edge, eng::Vec2 margin, eng::Vec2 centre = eng::Vec2(0));
// The main camera looking along +z from position.
eng::Ref camera(eng::World& w, eng::Vec3 position, eng::Color background);

}  // namespace content::ui
