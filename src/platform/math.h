#pragma once
// World axes: x right, y up, z forward (left-handed). Angles are degrees.
// A positive turn about y is clockwise seen from above: forward (0,0,1) turned by +90 gives (1,0,0).
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat fromEuler(Vec3 degrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, the inverse of fromEuler.
Vec3 toEuler(const Quat& q);
// Rotation whose forward axis points along dir and whose up axis leans to up.
Quat lookRotation(Vec3 dir, Vec3 up = kUp);
// Angle in degrees between two rotations.
float angleBetween(const Quat& a, const Quat& b);
// Turns from toward to by at most maxDegrees.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Vec3 lerp(Vec3 a, Vec3 b, float t);     // t clamped to [0, 1]
float lerp(float a, float b, float t);  // t clamped to [0, 1]
float moveTowards(float current, float target, float maxDelta);
float clamp01(float v);

}  // namespace eng
