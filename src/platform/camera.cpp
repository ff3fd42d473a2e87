/*
 * Turns a camera's placement and settings into matrices, and uses them for picking rays, screen
 * points and visibility tests. Both screen conversions go through the cached viewProjection(), so
 * they share one matrix and are inverse to each other. Frustum splits such a matrix into planes
 * once, and boundsInFrustum() then tests boxes against those.
 */
#include "platform/camera.h"

#include <cmath>

#include "platform/bounds.h"
#include "platform/game_object.h"

namespace eng {

Mat4 Camera::view() const {
  const GameObject& o = gameObject();
  // Only position and rotation enter, so the object's scale doesn't change the view.
  const Mat4 placement = glm::translate(Mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(placement);
}

float Camera::verticalFieldOfView(float aspect) const {
  if (aspect >= framedAspect || aspect <= 0) return fieldOfView;
  // Holds tan(half angle) × aspect constant, which fixes the visible width. With 60 degrees framed
  // for 0.5625, an aspect of 0.45 gives 0.577 × 1.25 = 0.722, about 71.6 degrees.
  const float half = std::tan(glm::radians(fieldOfView) * 0.5f) * framedAspect / aspect;
  return glm::degrees(2 * std::atan(half));
}

Mat4 Camera::projection(float aspect) const {
  // The world is left-handed with +z forward, so the camera looks along its own +z.
  return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView(aspect)), aspect, nearClip, farClip);
}

Mat4 Camera::viewProjection(Vec2 screen) const {
  const GameObject& o = gameObject();
  // Whatever the matrix depends on must be in Made; a setting left out would keep returning the
  // old matrix after it changed.
  const Made now{o.position(), o.rotation(), fieldOfView, framedAspect, nearClip, farClip, viewport, screen};
  if (madeOnce_ && now == made_) return viewProjection_;
  const float w = screen.x * viewport.z, h = screen.y * viewport.w;
  viewProjection_ = projection(h > 0 ? w / h : 1.0f) * view();
  made_ = now;
  madeOnce_ = true;
  return viewProjection_;
}

Ray Camera::screenPointToRay(Vec2 pixel, Vec2 screen) const {
  const Vec2 origin(screen.x * viewport.x, screen.y * viewport.y);
  const Vec2 size(screen.x * viewport.z, screen.y * viewport.w);
  const Vec2 ndc = (pixel - origin) / size * 2.0f - 1.0f;
  const Mat4 inv = glm::inverse(viewProjection(screen));
  // Depths -1 and 1 are the near and far planes of the projection's clip space; each point needs
  // its own divide by w before the two can be subtracted.
  Vec4 nearP = inv * Vec4(ndc, -1, 1);
  Vec4 farP = inv * Vec4(ndc, 1, 1);
  const Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
  return {a, glm::normalize(b - a)};
}

std::optional<Vec2> Camera::worldToScreen(Vec3 point, Vec2 screen) const {
  const Vec4 clip = viewProjection(screen) * Vec4(point, 1);
  // Here w is the distance along the camera's forward axis; at zero or below, the divide would
  // fail or mirror the point onto the screen.
  if (clip.w <= 1e-6f) return std::nullopt;
  const Vec2 ndc = Vec2(clip) / clip.w;
  const Vec2 origin(screen.x * viewport.x, screen.y * viewport.y);
  const Vec2 size(screen.x * viewport.z, screen.y * viewport.w);
  return origin + (ndc * 0.5f + 0.5f) * size;
}

Frustum::Frustum(const Mat4& m) {
  // Each clip plane as a row combination.
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // A point is inside while -w <= x, y, z <= w, so each sum or difference is at least 0 there. The
  // planes aren't normalised, which is enough for testing signs but not for reading distances.
  const Vec4 all[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (int i = 0; i < 6; ++i) {
    planes[i] = all[i];
    spans[i] = glm::abs(Vec3(all[i]));
  }
}

bool boundsInFrustum(const Bounds& box, const Frustum& f) {
  // The box is outside when fully behind one plane.
  for (int i = 0; i < 6; ++i) {
    const Vec3 n(f.planes[i]);
    const Vec3& s = f.spans[i];
    // The box's reach along the normal: added to the centre's value, it gives the corner farthest
    // inside. If even that is negative, the whole box is behind the plane. A box outside near a
    // frustum corner can still pass.
    const float r = s.x * box.extents.x + s.y * box.extents.y + s.z * box.extents.z;
    if (glm::dot(n, box.center) + f.planes[i].w + r < 0) return false;
  }
  return true;
}

bool boundsInFrustum(const Bounds& box, const Mat4& m) { return boundsInFrustum(box, Frustum(m)); }

}  // namespace eng
