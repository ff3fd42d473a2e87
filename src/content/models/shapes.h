#pragma once
// Unit primitives placed into a builder by a matrix. Faces point outwards for any placement,
// mirrored ones included.
#include <vector>

#include "content/models/mesh_builder.h"

namespace content::models {

// translate(position) * rotate(euler degrees, engine order) * scale(size).
eng::Mat4 place(eng::Vec3 position, eng::Vec3 size, eng::Vec3 eulerDegrees = eng::Vec3(0));

// Cube of side 1 centred on the origin.
void box(MeshBuilder& b, const eng::Mat4& m, eng::Color color);
// Cut cone along y from -0.5 to 0.5: radius 0.5 at the bottom, 0.5 * topRatio at the top
// (0 makes a cone). sides >= 3.
void frustum(MeshBuilder& b, const eng::Mat4& m, int sides, float topRatio, eng::Color color);
// Geodesic ball of radius 0.5: detail 0 has 20 faces, each level four times as many.
void ball(MeshBuilder& b, const eng::Mat4& m, int detail, eng::Color color);
// A ball whose corners are pushed in or out by up to jitter (fraction of the radius),
// the same for the same seed.
void lumpyBall(MeshBuilder& b, const eng::Mat4& m, int detail, float jitter, unsigned seed, eng::Color color);
// Triangular prism: base y = -0.5 from x -0.5..0.5, ridge at y = 0.5 over x = 0, along z.
void wedge(MeshBuilder& b, const eng::Mat4& m, eng::Color color);
// A slab whose outline (in x-y, star-shaped around its centroid, either winding) is extruded
// along z from -0.5 to 0.5.
void prism(MeshBuilder& b, const eng::Mat4& m, const std::vector<eng::Vec2>& outline, eng::Color color);
// Outline of a rectangle w x h with corners rounded by r, counter-clockwise, centred on the origin.
std::vector<eng::Vec2> roundedRect(float w, float h, float r, int cornerSteps = 4);

}  // namespace content::models
