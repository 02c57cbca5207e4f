#pragma once
// The backend of runs without a window: nothing is drawn or heard, the screen keeps the engine's
// default phone (or the forced --device shape). Window pixels are those of the window the same
// settings would open, the screen fitted into it as that window fits it, so a click read off a
// window's screenshot lands on the same thing headless.
#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const BackendSettings& settings) : settings_(settings) {}

  void Attach(World& world) override;
  void Detach(World&) override {}
  bool PollEvents(World& world) override;
  bool IsSuspended() const override { return false; }
  void Present() override {}
  bool CaptureFrame(FrameImage&) override { return false; }
  FrameStats LastFrameStats() const override { return {}; }
  Vector2 WindowToScreen(Vector2 windowPixel) const override;
  void SetOverlay(OverlayDrawer) override {}

 private:
  BackendSettings settings_;
};

}  // namespace engine
