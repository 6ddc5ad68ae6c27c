#pragma once

#include <string_view>

#include "engine/render/gl/handles.h"

namespace Gl {

/// A vertex and a fragment shader, linked. Both may use what `SceneUniforms` declares.
class Program {
 public:
  /// `defines` goes before both sources. Throws `std::runtime_error` with the compiler's words.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
  ~Program() { glDeleteProgram(_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

 private:
  GLuint _name;
};

}  // namespace Gl
