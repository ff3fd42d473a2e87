#pragma once
// A perspective camera looking along its object's forward axis.
#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees, on a screen of framedAspect or wider
  // Width over height of the narrowest screen the view is framed for: on a narrower (taller)
  // screen the vertical angle grows so the sides stay in view and more shows above and below.
  float framedAspect = 9.0f / 16.0f;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool isMain = true;  // the main camera is the first enabled one with this set
  Color background{0.55f, 0.78f, 0.95f, 1};
  Vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the screen

  Mat4 view() const;
  float verticalFieldOfView(float aspect) const;  // degrees
  Mat4 projection(float aspect) const;            // OpenGL clip space
  // Worked out again only when the camera's placement, its settings or the screen changed:
  // interface code asks for it many times a frame.
  Mat4 viewProjection(Vec2 screen) const;
  // Ray through a screen point (pixels, origin bottom left).
  Ray screenPointToRay(Vec2 pixel, Vec2 screen) const;
  // Screen point of a world point, or nothing when it is behind the camera.
  std::optional<Vec2> worldToScreen(Vec3 point, Vec2 screen) const;

 private:
  // What the last view-projection was made from, and the matrix.
  struct Made {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 0, framedAspect = 0, nearClip = 0, farClip = 0;
    Vec4 viewport{0};
    Vec2 screen{0};
    bool operator==(const Made&) const = default;
  };
  mutable Made made_;
  mutable bool madeOnce_ = false;
  mutable Mat4 viewProjection_{1};
};

// True when the box may be seen through the view-projection (conservative).
struct Bounds;
bool boundsInFrustum(const Bounds& box, const Mat4& viewProjection);

// The clip planes of a view-projection, worked out once for testing many boxes.
struct Frustum {
  explicit Frustum(const Mat4& viewProjection);
  Vec4 planes[6];
  Vec3 spans[6];  // each plane's normal with its signs dropped
};
bool boundsInFrustum(const Bounds& box, const Frustum& frustum);

}  // namespace eng
