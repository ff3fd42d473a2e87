#include "platform/render/motion_pose.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/game_object.h"

namespace render {

namespace {
constexpr float kTau = 6.28318530718f;
// Strengths at amount 1, picked to read at phone size without looking frantic.
constexpr float kBobHeight = 0.12f;     // units up and down
constexpr float kWaddleDegrees = 9.0f;  // roll to each side
constexpr float kWaddleHop = 0.04f;     // small lift at each step
constexpr float kSquash = 0.12f;        // fraction of height gained and lost
}  // namespace

eng::Mat4 motionPose(const eng::Animation& a, float time) {
  const float cycles = time * a.speed + a.phase;
  const float s = std::sin(cycles * kTau);
  switch (a.motion) {
    case eng::Motion::Bob:
      return glm::translate(eng::Mat4(1), eng::Vec3(0, kBobHeight * a.amount * (0.5f + 0.5f * s), 0));
    case eng::Motion::Waddle: {
      const eng::Mat4 hop =
          glm::translate(eng::Mat4(1), eng::Vec3(0, kWaddleHop * a.amount * std::abs(s), 0));
      return glm::rotate(hop, glm::radians(kWaddleDegrees * a.amount * s), eng::kForward);
    }
    case eng::Motion::Squash: {
      // Height and width trade off so the volume looks kept.
      const float y = 1 + kSquash * a.amount * s;
      const float xz = 1 / std::sqrt(std::max(y, 0.05f));
      return glm::scale(eng::Mat4(1), eng::Vec3(xz, y, xz));
    }
    case eng::Motion::Spin:
      return glm::rotate(eng::Mat4(1), glm::radians(360.0f * std::fmod(cycles * a.amount, 1.0f)), eng::kUp);
  }
  return eng::Mat4(1);
}

namespace {

// Exact types: Animation has no subclasses, and a type check is cheaper than a cast on every
// component of every drawn object and its ancestors each frame.
bool isMotion(const eng::Component& c) { return typeid(c) == typeid(eng::Animation); }

bool moves(const eng::GameObject& o) {
  for (const auto& c : o.components())
    if (isMotion(*c) && c->isActiveAndEnabled()) return true;
  return false;
}

// The drawn matrix of o, from the highest object with a motion (top) down: above top the
// worked-out placement is the drawn one. Multiplied as the transforms nest, parent first.
eng::Mat4 drawnBelow(const eng::GameObject& o, const eng::GameObject& top, float time) {
  eng::Mat4 m = glm::translate(eng::Mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                glm::scale(eng::Mat4(1), o.localScale());
  for (const auto& c : o.components())
    if (isMotion(*c) && c->isActiveAndEnabled())
      m = m * motionPose(static_cast<const eng::Animation&>(*c), time);
  const eng::GameObject* p = o.parent().get();
  if (&o != &top) return drawnBelow(*p, top, time) * m;
  return p ? p->localToWorld() * m : m;
}

}  // namespace

eng::Mat4 drawnLocalToWorld(const eng::GameObject& o, float time) {
  const eng::GameObject* top = nullptr;
  for (const eng::GameObject* a = &o; a; a = a->parent().get())
    if (moves(*a)) top = a;
  return top ? drawnBelow(o, *top, time) : o.localToWorld();
}

}  // namespace render
