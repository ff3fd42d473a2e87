#pragma once
#ifdef __EMSCRIPTEN__
// WebGL 2, which is OpenGL ES 3.0.
#include <GLES3/gl3.h>
#else
// OpenGL 3.3 core entry points. The system libGL exports them, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
