#include "platform/render/shader_sources.h"

namespace render {

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
uniform mat4 u_shadowViewProjection;
out vec3 v_normal;
out vec4 v_color;
out vec4 v_shadow;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_normal = transpose(inverse(mat3(a_model))) * a_normal;
  v_color = a_color;
  v_shadow = u_shadowViewProjection * world;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kMeshFragment = R"(
in vec3 v_normal;
in vec4 v_color;
in vec4 v_shadow;
uniform vec4 u_material;
uniform float u_emission;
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
  float lit = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      lit += texture(u_shadowMap, vec3(p.xy + vec2(float(x), float(y)) * u_shadowTexel, p.z - bias));
  // Fade out at the edge of the shadowed box instead of stopping at a line.
  vec2 edge = min(p.xy, 1.0 - p.xy);
  float fade = clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0);
  return mix(1.0, lit / 9.0, fade);
}

void main() {
  vec4 base = u_material * v_color;
  vec3 n = normalize(v_normal);
  float facing = max(dot(n, -u_lightDirection), 0.0);
  float diffuse = facing * sunlight(facing);
  // Shade runs from the ambient colour (turned away or in shadow) up to the sun's colour, so
  // the default light never burns out and shadows keep a steady contrast on a small screen.
  vec3 lit = base.rgb * mix(u_ambient, u_lightColor, diffuse);
  o_color = vec4(mix(lit, base.rgb, u_emission), base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 a_model;
uniform mat4 u_viewProjection;
void main() { gl_Position = u_viewProjection * a_model * vec4(a_position, 1.0); }
)";

const char* const kDepthFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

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
flat out vec2 v_fill;
void main() {
  v_local = a_corner + 0.5;
  v_uv = mix(a_uv.xy, a_uv.zw, vec2(v_local.x, 1.0 - v_local.y));
  v_color = a_color;
  v_fill = a_fill.xy;
  gl_Position = u_viewProjection * a_model * vec4(a_corner, 0.0, 1.0);
}
)";

// Fill methods as in eng::FillMethod: 0 none, 1 from the left, 2 from the bottom,
// 3 clockwise from the top. Modes: 0 picture, 1 glyph coverage, 2 soft disc.
const char* const kQuadFragment = R"(
in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
flat in vec2 v_fill;
uniform sampler2D u_texture;
uniform int u_mode;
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
  if (u_mode == 0) {
    c *= texture(u_texture, v_uv);
  } else if (u_mode == 1) {
    c.a *= texture(u_texture, v_uv).r;
  } else {
    float r = length(v_local - 0.5) * 2.0;
    c.a *= 1.0 - smoothstep(0.75, 1.0, r);
  }
  if (c.a <= 0.003) discard;
  o_color = c;
}
)";

}  // namespace render
