/*
 * Compiles two shader sources behind a shared preamble and links them into a program, throwing
 * with the compiler's and linker's messages if that fails.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/render/gl/scene_uniforms.h"

namespace Gl {
namespace {

/// Answers what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n{}\n{}", defines, SceneUniforms::kSource, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> words{};
  glGetShaderInfoLog(shader, words.size(), nullptr, words.data());
  glAttachShader(program, shader);
  // Only marked for deletion while it is attached, so it lives as long as the program.
  glDeleteShader(shader);
  return words.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _name(glCreateProgram()) {
  const std::string vertexWords = Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
  const std::string fragmentWords = Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  // A stage that did not compile makes the link fail, so the one check below covers all three
  // steps.
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> words{};
    glGetProgramInfoLog(_name, words.size(), nullptr, words.data());
    // A constructor that throws gets no destructor call, so the name is freed here.
    glDeleteProgram(_name);
    throw std::runtime_error(
        fmt::format("The graphics device refused a shader: {}{}{}", vertexWords, fragmentWords, words.data()));
  }
}

}  // namespace Gl
