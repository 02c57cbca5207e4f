#pragma once
// The desktop backend: an SDL window with an OpenGL 3.3 core context, the engine's renderer,
// SDL's audio device and the window's events. With SDL_VIDEODRIVER=offscreen the same code draws
// without any display (Mesa gives the context), which is how screenshots are taken on servers.
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/ImGuiPanel.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class SdlBackend : public Backend {
 public:
  // How dense a desktop window counts as: a 540 x 960 window reads as a 5.7-inch phone.
  static constexpr float kWindowDpi = 192.0f;

  // Null, with what went wrong in `error`, when no window or context can be had.
  static std::unique_ptr<SdlBackend> Create(const BackendSettings& settings, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Attach(World& world) override;
  void Detach(World& world) override;
  bool PollEvents(World& world) override;
  bool ClosedByFailure() const override { return closedByFailure_; }
  bool IsSuspended() const override { return suspended_; }
  void Present() override;
  bool CaptureFrame(FrameImage& out) override;
  FrameStats LastFrameStats() const override { return renderer_->Stats(); }
  Vector2 WindowToScreen(Vector2 windowPixel) const override;
  void SetOverlay(OverlayDrawer drawer) override { renderer_->SetOverlay(std::move(drawer)); }
  void SetToolPanel(ToolPanelDrawer drawer) override;
  void SetToolPanelOpen(bool open) override;
  bool IsToolPanelOpen() const override { return toolPanel_ && toolPanel_->IsOpen(); }

  // Draws the current World now (the frame's render step calls this).
  void RenderFrame();
  bool HasAudio() const { return hasAudio_; }
  bool IsFullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);

 protected:
  bool ToolPanelTakesPointer(Vector2 screenPoint, bool pressed) override;
  void ToolPanelPointerMoved(Vector2 screenPoint) override;

 private:
  explicit SdlBackend(const BackendSettings& settings) : settings_(settings) {}
  bool Open(std::string& error);
  // Reads the window's size into Screen and works out where the game sits in the window.
  void UpdateScreen();
  void HandleWindowEvent(const SDL_WindowEvent& event, World& world);
  void SetPaused(World& world, bool paused);
  int FingerIndex(SDL_FingerID finger, bool add);
  void OpenAudio();
  // Sets up, while the first frame is on screen (from the poll before the second), what that
  // frame did not need and the next ones will: shaders, the window copy, the audio
  // device.
  void AfterFirstFrame();

  BackendSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<gl::GlRenderer> renderer_ = std::make_unique<gl::GlRenderer>();
  std::unique_ptr<ImGuiPanel> toolPanel_;  // made by the first SetToolPanel
  bool fullscreen_ = false;
  int windowedWidth_ = 1, windowedHeight_ = 1;  // the size to go back to from fullscreen
  bool forcedShape_ = false;
  ScreenShape shape_;
  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  // Where the game is drawn in the window's framebuffer, GL pixels (origin bottom-left).
  int viewX_ = 0, viewY_ = 0, viewWidth_ = 1, viewHeight_ = 1;
  bool paused_ = false, suspended_ = false;
  bool hasAudio_ = false, audioPending_ = false;
  World* attached_ = nullptr;
  bool presented_ = false, warmedUp_ = false;
  // Set up after the first frame failed: reported by the next PollEvents, which then closes.
  std::string failure_;
  bool closing_ = false;
  bool closedByFailure_ = false;
  std::vector<SDL_FingerID> fingers_;
};

}  // namespace engine::sdl
