#include "platform/render/shadow_frustum.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace render {

namespace {
constexpr float kCasterReach = 60;  // units behind the box towards the light still casting into it
}

ShadowView fitShadow(const eng::Camera& camera, eng::Vec2 screen, eng::Vec3 lightDir, float distance,
                     int resolution) {
  const float w = screen.x * camera.viewport.z, h = screen.y * camera.viewport.w;
  const float aspect = h > 0 ? w / h : 1;
  const float farZ = std::min(camera.farClip, distance);
  const float tanY = std::tan(glm::radians(camera.verticalFieldOfView(aspect)) * 0.5f), tanX = tanY * aspect;
  // A sphere around the view slice keeps the box the same size however the camera turns.
  const float midZ = (camera.nearClip + farZ) * 0.5f;
  const eng::Vec3 farCorner(farZ * tanX, farZ * tanY, farZ);
  const float radius = glm::length(farCorner - eng::Vec3(0, 0, midZ));
  const eng::GameObject& o = camera.gameObject();
  const eng::Vec3 center = o.position() + o.rotation() * eng::Vec3(0, 0, midZ);

  const eng::Vec3 dir = glm::normalize(lightDir);
  const eng::Vec3 up = std::abs(dir.y) > 0.99f ? eng::kForward : eng::kUp;
  const eng::Mat4 look = glm::lookAtLH(eng::Vec3(0), dir, up);
  // Snap the centre to whole texels in the light's plane.
  const float texel = 2 * radius / float(resolution);
  eng::Vec3 c = eng::Vec3(look * eng::Vec4(center, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  const eng::Mat4 proj = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                         c.z - radius - kCasterReach, c.z + radius);
  return {proj * look};
}

}  // namespace render
