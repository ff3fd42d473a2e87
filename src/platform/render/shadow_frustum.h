#pragma once
// Where the sun's shadow map looks: an orthographic box around the near part of the camera's
// view, so the map's texels are spent where the player looks.
#include "platform/camera.h"

namespace render {

struct ShadowView {
  eng::Mat4 viewProjection{1};  // world to the light's clip space (OpenGL depth range)
};

// lightDir is the direction the light travels. distance bounds the shadowed part of the view;
// resolution is the map's size in texels (the box moves in whole texels, so shadows of still
// objects don't shimmer as the camera moves).
ShadowView fitShadow(const eng::Camera& camera, eng::Vec2 screen, eng::Vec3 lightDir, float distance,
                     int resolution);

}  // namespace render
