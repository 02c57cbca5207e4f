#pragma once
// A linked vertex + fragment program with its uniform locations looked up once by name.
#include "engine/backend/sdl/Gl.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // The sources are bodies without a #version line; the right one is put in front. On failure
  // `error` holds the compiler's log and the program stays unusable.
  bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
             std::string& error);
  void Use() const { glUseProgram(program_); }
  GLint Location(const char* uniform);

  void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, const Vector2& v) { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(const char* uniform, const Vector3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, const Vector4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
  void Set(const char* uniform, const Color& c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
  void Set(const char* uniform, const Matrix4& m);
  void Set(const char* uniform, const glm::mat3& m);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
