/*
 * Owns two framebuffers of equal size: one with colour and depth renderbuffers that is drawn into,
 * and one backed by a texture that is read. Resize has to come first, then BindForDrawing and the
 * draw calls, then Resolve. BlitToWindow, Read and ReadRegion see only what the last Resolve
 * copied, so anything drawn later is absent from them. Resolve and the reading methods leave
 * framebuffer 0 bound, so more drawing needs BindForDrawing again. All of it needs the GL context
 * current, the destructor included.
 */
#include "engine/backend/sdl/FrameTarget.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>

namespace engine::gl {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  if (resolved_) glDeleteFramebuffers(1, &resolved_);
  if (resolvedTexture_) glDeleteTextures(1, &resolvedTexture_);
  // Zeroed names make a second Release harmless and make Resize rebuild, since its early return
  // requires a non-zero multisampled_.
  multisampled_ = colorBuffer_ = depthBuffer_ = resolved_ = resolvedTexture_ = 0;
}

void FrameTarget::Resize(int width, int height, int samples) {
  // A minimised window can report 0 pixels, and GL attachments of zero size leave a framebuffer
  // incomplete, hence the minimum of 1.
  width = std::max(width, 1);
  height = std::max(height, 1);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Clamped before the comparison below, so asking for 16 samples where the driver allows 8
  // matches the stored 8 and does not reallocate on each call.
  samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
  if (width == width_ && height == height_ && samples == samples_ && multisampled_) return;
  Release();
  width_ = width;
  height_ = height;
  samples_ = samples;

  glGenRenderbuffers(1, &colorBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &multisampled_);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("frame target {}x{} with {} samples is incomplete", width, height, samples);
  }

  glGenTextures(1, &resolvedTexture_);
  glBindTexture(GL_TEXTURE_2D, resolvedTexture_);
  // This storage is immutable: its size cannot change later, which is why a resize deletes the
  // texture and makes a new one.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolvedTexture_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // A multisampled source must be copied between rectangles of the same size, so scaling is left
  // to BlitToWindow. Depth stays behind because the resolved framebuffer has no depth attachment.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BlitToWindow(int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal size each pixel maps to one pixel and is copied exactly; only a stretched copy needs
  // blending between neighbours.
  const GLenum filter = (width == width_ && height == height_) ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Read(FrameImage& out) const {
  out.width = width_;
  out.height = height_;
  out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows start at the bottom; images start at the top.
  const size_t stride = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> row(stride);
  // Swaps rows in pairs from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the
  // middle row stays put.
  for (int y = 0; y < height_ / 2; ++y) {
    std::uint8_t* a = out.rgba.data() + y * stride;
    std::uint8_t* b = out.rgba.data() + (height_ - 1 - y) * stride;
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

std::vector<std::uint8_t> FrameTarget::ReadRegion(int& x, int& y, int& width, int& height) const {
  // Both edges are clamped, not the start and the size, so a part hanging over the left or bottom
  // is cut off instead of shifted. In a frame 100 wide, x = -10 with width 30 gives edges 0 and
  // 20, so the caller gets back x = 0 and width = 20.
  const int left = std::clamp(x, 0, width_), bottom = std::clamp(y, 0, height_);
  const int right = std::clamp(x + width, 0, width_), top = std::clamp(y + height, 0, height_);
  x = left;
  y = bottom;
  width = right - left;
  height = top - bottom;
  std::vector<std::uint8_t> rgba;
  if (width <= 0 || height <= 0) return rgba;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return rgba;
}

}  // namespace engine::gl
