#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace Gl {

/// Owns one object of the graphics device.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Generate(1, &_name); }
  ~Handle() { Delete(1, &_name); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// A point in the device's queue of work, to wait for.
class Fence {
 public:
  Fence() : _sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) {}
  ~Fence() { glDeleteSync(_sync); }
  Fence(const Fence&) = delete;
  Fence& operator=(const Fence&) = delete;

  /// Until all work before the fence is done.
  void Wait() const { glClientWaitSync(_sync, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED); }

 private:
  GLsync _sync;
};

/// Binds the buffer and replaces what it holds.
template <class T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Feeds a shader input from the bound buffer of `Record`s. Whole numbers are read as fractions.
template <class Record>
void Feed(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Record), reinterpret_cast<const void*>(offset));
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace Gl
