/*
 * Builds a GL program from two GLSL sources, which needs a current context. Each stage is compiled
 * behind the shared header, then the pair is linked; a step that fails deletes the objects made so
 * far, leaves its stage and the driver's log in error, and yields 0.
 */
#include "platform/gl/shader_program.h"

#include <algorithm>
#include <vector>

namespace render {

const char* const kDesktopHeader = "#version 330 core\n";
const char* const kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

namespace {

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an empty log (length 0) still reads as a terminated string.
  std::vector<char> text(size_t(std::max(length, 1)));
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const char* header, const char* source, std::string& error) {
  const GLuint s = glCreateShader(kind);
  // The header goes first because GLSL wants #version ahead of any other code.
  const char* parts[2] = {header, source};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(s, false);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error,
                    const char* header) {
  const GLuint vs = compile(GL_VERTEX_SHADER, header, vertexSource, error);
  if (!vs) return 0;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, header, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + infoLog(p, true);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace render
