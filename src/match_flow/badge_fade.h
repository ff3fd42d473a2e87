#pragma once
// Keeps crowd badges readable where crowds meet: a leader's counter box (its count, name and
// symbol) fades while the box of a leader nearer the camera covers it on the screen, and comes
// back once they part. The nearer badge always wins.
#include <typeinfo>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace eng {
class Renderer;
}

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
};

}  // namespace match_flow
