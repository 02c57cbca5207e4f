/*
 * Projects each floating text of the current World through one camera, sizes it in screen pixels
 * and draws it twice, a soft backing first and the face over it. Nothing is drawn without effects,
 * a camera or a loaded font.
 */
#include "engine/backend/sdl/FloatTextPainter.h"

#include "engine/backend/sdl/TextLayout.h"
#include "engine/backend/sdl/UiPainter.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/facilities/FeedbackEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

void DrawFloatTexts(UiPainter& painter) {
  const auto* effects = World::Current().FindSystem<FeedbackEffects>();
  // The main camera, else the one drawn last, as the scene's shadows do.
  Camera* camera = Camera::Main();
  if (!camera && !RenderRegistry::Get().Cameras().empty()) camera = RenderRegistry::Get().Cameras().back();
  if (!effects || effects->FloatTexts().empty() || !camera || !painter.Font().IsLoaded()) return;
  const Vector3 up = camera->GetTransform()->Up();
  for (const FloatText& text : effects->FloatTexts()) {
    const float alpha = text.color.a * text.Alpha();
    if (alpha <= 0.0f || text.text.empty()) continue;
    const Vector3 world = text.Position();
    const Vector3 centre = camera->WorldToScreenPoint(world);
    if (centre.z <= camera->GetNearClipPlane()) continue;  // behind or at the eye
    // A second point, text.size higher along the camera's up axis, is projected too; the distance
    // between the two on the screen gives the pixel height, so far texts shrink.
    const Vector3 top = camera->WorldToScreenPoint(world + up * text.size);
    const float pixels = std::hypot(top.x - centre.x, top.y - centre.y) * text.Scale();
    // Texts under one pixel tall are skipped.
    if (pixels < 1.0f) continue;

    TextStyle style;
    style.pixelSize = pixels;
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    style.wrap = false;
    // The box is centred on the projected point, with room for two extra characters: a text of
    // size 2 at 40 pixels gets 160.
    const float width = pixels * static_cast<float>(text.text.size() + 2);
    const TextBlock block =
        LayoutText(painter.Font(), text.text, style, {centre.x - width * 0.5f, centre.y - pixels, width, pixels * 2.0f});
    // At 50 pixels the edge is 4; below 25 the minimum of 2 takes over, so small labels keep a
    // visible rim.
    const float edge = std::max(2.0f, pixels * 0.08f);
    // A dark edge under light letters, a light one under dark letters.
    const float luma = text.color.r * 0.299f + text.color.g * 0.587f + text.color.b * 0.114f;
    TextLook shadow;
    shadow.color = luma > 0.5f ? Color(0.25f, 0.15f, 0.12f, alpha * 0.55f) : Color(1.0f, 0.97f, 0.92f, alpha * 0.85f);
    shadow.edgeShift = edge;
    shadow.offset = {0.0f, -edge * 0.6f};
    painter.DrawTextBlock(block, shadow);
    TextLook face;
    face.color = Color(text.color.r, text.color.g, text.color.b, alpha);
    // The face is thickened too, by about a third of the rim.
    face.edgeShift = edge * 0.35f;
    painter.DrawTextBlock(block, face);
  }
}

}  // namespace engine::gl
