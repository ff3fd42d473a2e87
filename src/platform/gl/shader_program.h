#pragma once
// Compiling GLSL written for both OpenGL 3.3 core and OpenGL ES 3.0: sources carry no
// #version line, the header for the running API is put in front.
#include <string>

#include "platform/gl/gl.h"

namespace render {

// "#version 330 core" on desktop; an ES build swaps in kEsHeader.
extern const char* const kDesktopHeader;
extern const char* const kEsHeader;

// A linked program, or 0 with the compiler's complaint in error.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error,
                    const char* header = kDesktopHeader);

}  // namespace render
