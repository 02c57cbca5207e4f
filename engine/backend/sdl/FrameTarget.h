#pragma once
// Where a frame is drawn: a multisampled colour + depth target (smooth edges on every driver,
// also the offscreen one whose default framebuffer has no samples), resolved into a plain
// texture that screenshots read and the window shows.
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/Gl.h"

namespace engine::gl {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Reallocates only when the size changes.
  void Resize(int width, int height, int samples);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void BindForDrawing() const;
  void Resolve() const;
  // The resolved colour, to sample in a pass over the whole frame.
  GLuint ResolvedTexture() const { return resolvedTexture_; }
  // Copies the resolved frame into the bound window framebuffer at x, y (GL pixels).
  void BlitToWindow(int x, int y, int width, int height) const;
  void Read(FrameImage& out) const;
  // A rectangle of the resolved frame (GL pixels, clipped to the frame), bottom row first like a
  // Texture; empty when nothing of it is on the frame.
  std::vector<std::uint8_t> ReadRegion(int& x, int& y, int& width, int& height) const;

 private:
  void Release();

  int width_ = 0, height_ = 0, samples_ = 0;
  GLuint multisampled_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  GLuint resolved_ = 0, resolvedTexture_ = 0;
};

}  // namespace engine::gl
