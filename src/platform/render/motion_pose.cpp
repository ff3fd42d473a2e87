#include "platform/render/motion_pose.h"

#include <algorithm>
#include <cmath>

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

eng::Mat4 drawnLocalToWorld(const eng::GameObject& o, float time) {
  eng::Mat4 m = glm::translate(eng::Mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                glm::scale(eng::Mat4(1), o.localScale());
  for (const auto& c : o.components())
    if (const auto* a = dynamic_cast<const eng::Animation*>(c.get()); a && a->isActiveAndEnabled())
      m = m * motionPose(*a, time);
  if (const eng::GameObject* p = o.parent().get()) return drawnLocalToWorld(*p, time) * m;
  return m;
}

}  // namespace render
