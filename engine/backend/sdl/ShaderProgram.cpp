/*
 * Turns a pair of GLSL bodies into a linked GL program and feeds it uniforms. Build compiles both
 * stages through Compile, which puts the version line in front, and replaces program_ only once
 * linking has succeeded. Set finds its location through the locations_ cache and writes to
 * whichever program is in use, so Use must come first.
 */
#include "engine/backend/sdl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine::gl {
namespace {

// The bodies are written in what both desktop GLSL 3.30 and GLSL ES 3.00 accept; only the
// first line tells them apart.
std::string_view VersionLine() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const bool es = version && std::string_view(version).starts_with("OpenGL ES");
  return es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\nprecision highp float;\n";
}

GLuint Compile(GLenum stage, std::string_view body, std::string& log) {
  std::string source(VersionLine());
  source += body;
  const char* text = source.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the buffer a valid empty string when the driver reports a log length of
    // 0.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, buffer.data());
    log = buffer.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          std::string& error) {
  std::string log;
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, log);
  if (!vertex) {
    error = std::string(name) + " vertex shader: " + log;
    return false;
  }
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody, log);
  if (!fragment) {
    glDeleteShader(vertex);
    error = std::string(name) + " fragment shader: " + log;
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    glGetProgramInfoLog(program, length, nullptr, buffer.data());
    error = std::string(name) + " link: " + buffer.data();
    glDeleteProgram(program);
    return false;
  }
  // A failed rebuild returns before this point, so the earlier program and its cached locations
  // stay as they were.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  // Locations belong to one linked program; kept any longer they could point at other uniforms.
  locations_.clear();
  return true;
}

GLint ShaderProgram::Location(const char* uniform) {
  auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  const GLint location = glGetUniformLocation(program_, uniform);
  // A name the program lacks is cached as -1 too, which the glUniform calls silently ignore.
  locations_.emplace(uniform, location);
  return location;
}

void ShaderProgram::Set(const char* uniform, const Matrix4& m) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

void ShaderProgram::Set(const char* uniform, const glm::mat3& m) {
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::gl
