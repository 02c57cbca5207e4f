/*
 * Draws a whole frame into one FrameTarget, from the cameras' scene through the UI to the top
 * layer, and resolves it at the end. Scene and canvases share one GpuCache, whose frame is closed
 * once both have drawn. Snapshots are filled between scene and UI, so they hold the scene without
 * any interface over it. Init settles the sample count that RenderFrame uses, so it must run first
 * with the GL context current.
 */
#include "engine/backend/sdl/GlRenderer.h"

#include "engine/backend/sdl/FloatTextPainter.h"
#include "engine/render/SceneSnapshot.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRenderer.h"

#include <cmath>
#include <memory>
#include <string>

namespace engine::gl {

bool GlRenderer::Init(std::string& error) {
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
                        renderer.find("SwiftShader") != std::string::npos;
  // Zero samples also switches on the smoother_ pass in RenderFrame.
  samples_ = software ? 0 : kSamples;
  return painter_.Init(error);
}

bool GlRenderer::WarmUp(std::string& error) {
  // Stops at the first failure, so later parts stay unprepared and error comes from the one that
  // failed.
  return scene_.Prepare(error) && smoother_.Prepare(error) && painter_.Prepare(error);
}

void GlRenderer::RenderFrame(int width, int height) {
  target_.Resize(width, height, samples_);
  target_.BindForDrawing();
  // glClear obeys the scissor box and the depth mask, so state left from the previous frame could
  // keep parts of the target from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  stats_.cameras = scene_.Draw(cache_, target_.Width(), target_.Height());
  stats_.sceneDrawCalls = scene_.DrawCallsLastFrame();
  if (samples_ == 0 && stats_.cameras > 0) smoother_.Apply(target_);
  FillSnapshots();
  glViewport(0, 0, target_.Width(), target_.Height());

  UiRenderer::Collect(items_);
  stats_.uiItems = static_cast<int>(items_.size());
  painter_.Begin(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  DrawFloatTexts(painter_);
  canvases_.Draw(items_, painter_, cache_);
  if (overlay_) overlay_(painter_);
  painter_.End();
  stats_.uiDrawCalls = painter_.DrawCallsLastFrame();
  stats_.glyphs = painter_.GlyphsLastFrame();
  if (topLayer_) topLayer_(target_.Width(), target_.Height());

  target_.Resolve();
  cache_.EndFrame();
  hasFrame_ = true;
  // A top layer that is set counts as content even if it draws nothing, as its draw calls are not
  // measured here.
  blank_ = stats_.cameras == 0 && stats_.uiDrawCalls == 0 && !topLayer_;
}

void GlRenderer::FillSnapshots() {
  const std::vector<std::shared_ptr<SceneSnapshot>> requests = SceneSnapshot::TakePending();
  if (requests.empty()) return;
  // The scene sits in the multisampled target; the resolved copy is what can be read.
  target_.Resolve();
  // Snapshot rectangles are in screen units, the target in pixels. With a screen 800 wide and a
  // target of 1600, sx is 2 and x = 10 becomes pixel 20.
  const float sx = static_cast<float>(target_.Width()) / Screen::Width();
  const float sy = static_cast<float>(target_.Height()) / Screen::Height();
  for (const std::shared_ptr<SceneSnapshot>& request : requests) {
    const Rect rect = request->ScreenRect();
    int x = static_cast<int>(std::lround(rect.x * sx)), y = static_cast<int>(std::lround(rect.y * sy));
    int width = static_cast<int>(std::lround(rect.width * sx)), height = static_cast<int>(std::lround(rect.height * sy));
    // ReadRegion trims x, y, width and height in place, so the texture below is made with the
    // clipped size that matches the returned bytes.
    std::vector<std::uint8_t> rgba = target_.ReadRegion(x, y, width, height);
    if (rgba.empty()) continue;
    auto picture = std::make_shared<Texture>(width, height);
    picture->SetName("SceneSnapshot");
    picture->MutablePixels() = std::move(rgba);
    // The frame's alpha is whatever the blending left; a picture of it is opaque.
    for (size_t alpha = 3; alpha < picture->MutablePixels().size(); alpha += 4) picture->MutablePixels()[alpha] = 255;
    picture->Apply();
    request->Fulfil(std::move(picture));
  }
  // Resolve left framebuffer 0 bound; without this the UI would be drawn there and not into the
  // target.
  target_.BindForDrawing();
}

}  // namespace engine::gl
