/*
 * Rotation and interpolation helpers that take and give degrees, while glm works in radians.
 * fromEuler and toEuler must keep the same turn order to undo each other, and rotateTowards
 * measures its step with angleBetween.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to stay in
  // range.
  if (a >= 360.0f) a = 0;
  return a;
}
}  // namespace

Quat fromEuler(Vec3 d) {
  const Quat qx = glm::angleAxis(d.x * kDeg, kRight);
  const Quat qy = glm::angleAxis(d.y * kDeg, kUp);
  const Quat qz = glm::angleAxis(d.z * kDeg, kForward);
  // A quaternion product applies its rightmost factor first, so z turns first and y last.
  return glm::normalize(qy * qx * qz);
}

Vec3 toEuler(const Quat& qIn) {
  // Decomposes R = Ry * Rx * Rz through the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m[col][row]; the element (row 1, col 2) is -sin(x).
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin gives -90 to 90 degrees, so a steeper x comes back as another triple for the same
  // rotation. The clamp above keeps rounding from producing NaN here.
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(x / kDeg), wrap360(y / kDeg), wrap360(z / kDeg)};
}

Quat lookRotation(Vec3 dir, Vec3 up) {
  const float len = glm::length(dir);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = dir / len;
  Vec3 r = glm::cross(up, f);
  // With up parallel to dir the cross product vanishes, so another axis has to supply the sideways
  // direction.
  if (glm::length(r) < 1e-6f) r = glm::cross(kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float angleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign is dropped; the cap at 1 keeps acos from returning
  // NaN.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) / kDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  // Also keeps the division below away from zero.
  if (angle < 1e-4f) return to;
  // For rotations 90 degrees apart and a limit of 30, t is 1/3.
  const float t = std::min(1.0f, maxDegrees / angle);
  return glm::normalize(glm::slerp(from, to, t));
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshooting it: from 2 towards 5 by 4 gives 5, by 1
  // gives 3.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace eng
