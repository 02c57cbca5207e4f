#pragma once
// One frame of the window: the cameras' scene, the feedback texts over it, the UI canvases on top
// in sort order, then the player's overlay, drawn into a multisampled target and resolved for the
// window and for screenshots.
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/CanvasPainter.h"
#include "engine/backend/sdl/EdgeSmoother.h"
#include "engine/backend/sdl/FrameTarget.h"
#include "engine/backend/sdl/GpuCache.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/UiPainter.h"
#include "engine/ui/UiDrawItem.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::gl {

class GlRenderer {
 public:
  // Multisampling smooths every edge on a GPU; a software rasteriser pays five times the frame
  // for it, so there one smoothing pass over the scene does it instead.
  static constexpr int kSamples = 4;
  // What shows where no camera draws: a warm cream rather than black.
  static constexpr Color kEmptyScreen = Color::Hex(0xF6E7D3);

  // Gets ready to draw a frame with nothing in it: what scenes, smoothing and text need is set
  // up when they first appear, or by WarmUp.
  bool Init(std::string& error);
  // Compiles every shader a frame can need, for a moment when the screen has something to show
  // meanwhile. (The font goes on loading on its own thread until text first needs it.)
  bool WarmUp(std::string& error);
  // Draws the current World into a target of this many pixels.
  void RenderFrame(int width, int height);
  void SetOverlay(Backend::OverlayDrawer drawer) { overlay_ = std::move(drawer); }
  // Drawn last, over the overlay, into the bound frame target of the given pixel size.
  using TopLayer = std::function<void(int width, int height)>;
  void SetTopLayer(TopLayer draw) { topLayer_ = std::move(draw); }
  const FrameTarget& Target() const { return target_; }
  bool HasFrame() const { return hasFrame_; }
  // The last frame is nothing but kEmptyScreen: no camera drew and nothing was painted on it.
  bool IsBlank() const { return blank_; }
  const FrameStats& Stats() const { return stats_; }
  UiPainter& Painter() { return painter_; }
  int Samples() const { return samples_; }

 private:
  // Copies the scene just drawn into the textures of the snapshots requested since the last frame.
  void FillSnapshots();

  FrameTarget target_;
  GpuCache cache_;
  SceneRenderer scene_;
  EdgeSmoother smoother_;
  UiPainter painter_;
  CanvasPainter canvases_;
  std::vector<UiDrawItem> items_;
  Backend::OverlayDrawer overlay_;
  TopLayer topLayer_;
  FrameStats stats_;
  bool hasFrame_ = false, blank_ = false;
  int samples_ = kSamples;
};

}  // namespace engine::gl
