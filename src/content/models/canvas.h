#pragma once
// A small RGBA painter for procedural sprites: shapes are signed distance functions in pixels,
// painted with one pixel of antialiasing and laid over what is there.
#include <functional>
#include <string>
#include <vector>

#include "platform/mesh.h"

namespace content::models {

// Distance from p to the shape's edge, negative inside. Coordinates in pixels, y down.
using Shape = std::function<float(eng::Vec2 p)>;

class Canvas {
 public:
  Canvas(int width, int height);
  void fill(const Shape& shape, eng::Color color);
  // The finished image, straight alpha.
  eng::SpriteRef finish(std::string name) const;

 private:
  int width_, height_;
  std::vector<eng::Color> pixels_;
};

Shape circle(eng::Vec2 centre, float radius);
Shape ring(eng::Vec2 centre, float radius, float thickness);
Shape roundedBox(eng::Vec2 centre, eng::Vec2 halfSize, float radius);
Shape polygon(std::vector<eng::Vec2> points);
Shape grown(Shape s, float by);  // outline of s pushed out by `by` pixels
Shape joined(Shape a, Shape b);

}  // namespace content::models
