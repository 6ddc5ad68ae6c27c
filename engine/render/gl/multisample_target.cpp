/*
 * Draws into multisampled colour and depth buffers off screen and then averages the colour into
 * the window; `Bind` comes before the drawing and `Resolve` after it.
 */
#include "engine/render/gl/multisample_target.h"

namespace Gl {

MultisampleTarget::MultisampleTarget(Setup setup) : _setup(setup) {
  // Samples resolve only into their own format, so it has to be the window's.
  GLint windowAlphaBits = 0;
  // The alpha bits are those of the bound framebuffer, so the window is bound for the question.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &windowAlphaBits);

  const auto attach = [&setup](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, setup.samples, format, setup.width, setup.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  attach(_color, windowAlphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  _isUsable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::Bind() {
  if (_isUsable) glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void MultisampleTarget::Resolve() {
  if (!_isUsable) return;
  // Only the drawing side moves to the window; reading stays on the framebuffer that `Bind` bound,
  // so no other may be bound in between.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _setup.width, _setup.height, 0, 0, _setup.width, _setup.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Gl
