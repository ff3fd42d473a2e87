/*
 * Holds the GLSL text for shadow depth, lit meshes, flat quads and the stretched scene. The depth
 * pair fills the shadow map, which kMeshFragment then samples at v_shadow, so the depth pass's
 * u_viewProjection must equal the mesh pass's u_shadowViewProjection or shadows land in the wrong
 * place. In each pair the vertex stage's outputs must keep the names and types the fragment stage
 * reads. A mesh with more than four slots needs a draw for each group of four: slot 5 is dropped
 * when u_firstSlot is 0 and takes a_slotColor1 when it is 4.
 */
#include "platform/render/shader_sources.h"

namespace render {

// The instance carries the colours and emission of four material slots; a vertex takes those
// of its own slot. A slot the draw does not show goes outside the clip volume, so its
// triangles are dropped before any fragment.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_slot;
layout(location = 4) in mat4 a_model;
layout(location = 8) in vec4 a_slotColor0;
layout(location = 9) in vec4 a_slotColor1;
layout(location = 10) in vec4 a_slotColor2;
layout(location = 11) in vec4 a_slotColor3;
layout(location = 12) in vec4 a_slotEmission;
layout(location = 13) in float a_emission;
uniform mat4 u_viewProjection;
uniform mat4 u_shadowViewProjection;
uniform float u_firstSlot;
out vec3 v_normal;
out vec4 v_color;
out vec4 v_shadow;
out float v_emission;
void main() {
  float k = a_slot - u_firstSlot;
  vec4 material = k < 0.5 ? a_slotColor0 : k < 1.5 ? a_slotColor1 : k < 2.5 ? a_slotColor2 : a_slotColor3;
  v_emission = (k < 0.5 ? a_slotEmission.x
             : k < 1.5 ? a_slotEmission.y
             : k < 2.5 ? a_slotEmission.z : a_slotEmission.w) + a_emission;
  v_color = a_color * material;
  if (k < -0.5 || k > 3.5 || material.a < 0.0) {
    v_normal = vec3(0.0, 1.0, 0.0);
    v_shadow = vec4(0.0, 0.0, 0.0, 1.0);
    gl_Position = vec4(0.0, 0.0, -2.0, 1.0);
    return;
  }
  vec4 world = a_model * vec4(a_position, 1.0);
  // The cofactor matrix turns normals as the inverse transpose does, up to a scale that the
  // fragment stage normalises away, for far less work a vertex than inverse().
  mat3 m = mat3(a_model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  float handedness = dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
  v_normal = handedness * (cofactor * a_normal);
  v_shadow = u_shadowViewProjection * world;
  gl_Position = u_viewProjection * world;
}
)";

// u_shadowTexel is one texel in texture coordinates, so dividing by it counts in texels. On one
// axis with f = 0.25, weightA is 1.75 and its tap splits it 0.75 to 1, while weightB is 1.25 and
// splits 1 to 0.25. This relies on linear filtering of the comparison results. The weights add up
// to 3 an axis, 9 in all, hence lit / 9.0. The fade reaches full strength 0.05 of the map in from
// its edge, and points outside the map count as sunlit. An emission of 1 shows the plain base
// colour.
const char* const kMeshFragment = R"(
in vec3 v_normal;
in vec4 v_color;
in vec4 v_shadow;
in float v_emission;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
out vec4 o_color;

float sunlight(float facing) {
  vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Surfaces turned away from the sun need a larger bias to stay free of acne.
  float bias = mix(0.004, 0.0012, facing);
  // Nine filtered taps a texel apart weigh the 4 x 4 texels round p by (1 - f, 1, 1, f) on each
  // axis, f the point's place between texel centres. Four filtered taps, each placed inside a
  // pair of texels so the filter splits it in the right ratio, give the same weights.
  vec2 t = p.xy / u_shadowTexel - 0.5;
  vec2 first = floor(t);
  vec2 f = t - first;
  vec2 weightA = 2.0 - f, weightB = 1.0 + f;
  vec2 a = (first - 0.5 + 1.0 / weightA) * u_shadowTexel;
  vec2 b = (first + 1.5 + f / weightB) * u_shadowTexel;
  float z = p.z - bias;
  float lit = weightA.x * weightA.y * texture(u_shadowMap, vec3(a.x, a.y, z)) +
              weightB.x * weightA.y * texture(u_shadowMap, vec3(b.x, a.y, z)) +
              weightA.x * weightB.y * texture(u_shadowMap, vec3(a.x, b.y, z)) +
              weightB.x * weightB.y * texture(u_shadowMap, vec3(b.x, b.y, z));
  // Fade out at the edge of the shadowed box instead of stopping at a line.
  vec2 edge = min(p.xy, 1.0 - p.xy);
  float fade = clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0);
  return mix(1.0, lit / 9.0, fade);
}

void main() {
  vec4 base = v_color;
  vec3 n = normalize(v_normal);
  float facing = max(dot(n, -u_lightDirection), 0.0);
  // Turned away from the sun, a surface is in its own shade: no need to ask the shadow map.
  float diffuse = facing > 0.0 ? facing * sunlight(facing) : 0.0;
  // Shade runs from the ambient colour (turned away or in shadow) up to the sun's colour, so
  // the default light never burns out and shadows keep a steady contrast on a small screen.
  vec3 lit = base.rgb * mix(u_ambient, u_lightColor, diffuse);
  o_color = vec4(mix(lit, base.rgb, v_emission), base.a);
}
)";

// Position and model matrix sit at the locations kMeshVertex uses, so the same vertex setup can
// feed both. There is no slot test here: triangles that kMeshVertex would drop still write depth
// if they are drawn.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * a_model * vec4(a_position, 1.0); }
)";

// The colour is a constant that carries nothing; the useful result is the depth the rasteriser
// writes by itself.
const char* const kDepthFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// Corners run from -0.5 to 0.5, so v_local runs from 0 to 1 with y upwards. Picture rows start at
// the top, so v is flipped: the top edge, v_local.y = 1, reads a_uv.y. a_fill holds the fill
// method, the amount and the kind, passed flat because method and kind are codes that must not be
// blended between corners.
const char* const kQuadVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in mat4 a_model;
layout(location = 5) in vec4 a_color;
layout(location = 6) in vec4 a_uv;
layout(location = 7) in vec4 a_fill;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_color;
flat out vec3 v_fill;
void main() {
  v_local = a_corner + 0.5;
  v_uv = mix(a_uv.xy, a_uv.zw, vec2(v_local.x, 1.0 - v_local.y));
  v_color = a_color;
  v_fill = a_fill.xyz;
  gl_Position = u_viewProjection * a_model * vec4(a_corner, 0.0, 1.0);
}
)";

// Fill methods as in eng::FillMethod: 0 none, 1 from the left, 2 from the bottom,
// 3 clockwise from the top. Kinds, one a quad: 0 picture, 1 glyph coverage, 2 soft disc.
const char* const kQuadFragment = R"(
in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
flat in vec3 v_fill;
uniform sampler2D u_texture;
uniform sampler2D u_glyphs;
out vec4 o_color;

bool filled() {
  int method = int(v_fill.x + 0.5);
  float amount = v_fill.y;
  if (method == 1) return v_local.x <= amount;
  if (method == 2) return v_local.y <= amount;
  if (method == 3) {
    vec2 d = v_local - 0.5;
    float turn = atan(d.x, d.y) / 6.2831853;
    return fract(turn + 1.0) <= amount;
  }
  return true;
}

void main() {
  if (!filled()) discard;
  vec4 c = v_color;
  int kind = int(v_fill.z + 0.5);
  if (kind == 0) {
    c *= texture(u_texture, v_uv);
  } else if (kind == 1) {
    c.a *= texture(u_glyphs, v_uv).r;
  } else {
    float r = length(v_local - 0.5) * 2.0;
    c.a *= 1.0 - smoothstep(0.75, 1.0, r);
  }
  if (c.a <= 0.003) discard;
  o_color = c;
}
)";

// One triangle over the whole viewport, from the vertex index alone.
const char* const kSceneTargetVertex = R"(
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
  v_uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Writing gl_FragDepth replaces the flat depth of the covering triangle with the scene's own. It
// is stored only while the depth test and depth writes are on, and the test must let every pixel
// pass.
const char* const kSceneTargetFragment = R"(
in vec2 v_uv;
uniform sampler2D u_colour;
uniform sampler2D u_depth;
out vec4 o_color;
void main() {
  o_color = texture(u_colour, v_uv);
  gl_FragDepth = texture(u_depth, v_uv).r;
}
)";

}  // namespace render
