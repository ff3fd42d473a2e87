#pragma once
// The renderer's GLSL, without #version lines (see shader_program.h). Only what GLSL ES 3.00
// also accepts: explicit attribute locations, one fragment output, no default precision
// assumptions beyond the ES header's.

namespace render {

// Lit meshes: material colour times vertex colour, lit between the ambient colour and the
// sun's by how much each point faces the sun and escapes its shadow (3 x 3 filtered taps of
// the shadow map); emission blends towards the unlit colour.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

// Flat quads: pictures, glyphs, round particles and screen circles, with linear and radial fill.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// A smaller scene target stretched over the view: its colour filtered, its depth written as
// it is, so what is drawn after it is hidden behind the scene as before.
extern const char* const kSceneTargetVertex;
extern const char* const kSceneTargetFragment;

}  // namespace render
