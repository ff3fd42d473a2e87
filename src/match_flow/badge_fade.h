#pragma once
// Keeps crowd badges readable where crowds meet: a leader's counter box (its count, name and
// symbol) fades while the box of a leader nearer the camera covers it on the screen, and comes
// back once they part. The nearer badge always wins.
#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace eng {
class Camera;
class Renderer;
}  // namespace eng

namespace match_flow {

class BadgeFade : public eng::Behaviour {
 public:
  static constexpr float kCoverPixels = 70;  // badges closer than this on the screen cover each other
  static constexpr float kFaded = 0.15f;     // alpha factor of a covered badge
  static constexpr float kFadeRate = 6;      // factor change per second

  BadgeFade();
  BadgeFade(const BadgeFade& o);
  ~BadgeFade() override;

  float fade = 1;  // 1 shown, kFaded covered

  void onAfterFrame() override;

  // A component met in the walk of the box, with its type: the same pair reads the same colour.
  struct Seen {
    eng::Component* component;
    const std::type_info* type;
    bool operator==(const Seen&) const = default;
  };

 private:
  bool covered() const;
  // Where the box shows on the screen: each badge is asked by every farther one, so the answer
  // is kept while the frame, the box's and the camera's placements and the screen stay.
  std::optional<eng::Vec2> onScreen(const eng::Camera& camera) const;
  void apply();
  void findTints();
  // A colour of the box, with its alpha as its owner set it and what this last wrote over it:
  // a colour written by someone else since is taken as the new own alpha.
  struct Tint {
    eng::Renderer* renderer;
    eng::Color* colour;
    float own;
    float written = -1;
  };
  std::vector<Seen> seen_;    // the walk the tints below were found in
  std::vector<Seen> walked_;  // this frame's walk, kept to reuse its room
  std::vector<Tint> tints_;
  struct Projection {
    long frame = -1;
    const eng::Camera* camera = nullptr;
    uint32_t eye = 0;
    uint32_t box = 0;
    eng::Vec2 screen{0};
    std::optional<eng::Vec2> at;
    bool operator==(const Projection& o) const {
      return frame == o.frame && camera == o.camera && eye == o.eye && box == o.box && screen == o.screen;
    }
  };
  mutable Projection projection_;
};

}  // namespace match_flow
