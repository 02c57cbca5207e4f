#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace engine {

void Canvas::SetReferenceResolution(Vector2 resolution) {
  if (resolution.x <= 0 || resolution.y <= 0) {
    Log::Error("Canvas '{}': reference resolution {}x{} is not positive; keeping {}x{}", GetName(),
               resolution.x, resolution.y, referenceResolution_.x, referenceResolution_.y);
    return;
  }
  SetUiSetting(referenceResolution_, resolution);
  SetUiSetting(scaleMode_, CanvasScaleMode::ScaleWithScreenSize);
}

float Canvas::ScaleFactor() const {
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
  // Blending in log space keeps the factor fair between the two axes: at match 0.5 a screen
  // twice as wide and half as tall as the reference gets a factor of 1.
  const float logWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution_.x);
  const float logHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution_.y);
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

Vector2 Canvas::CanvasSize() const {
  return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
         ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
  if (rootVersion_ == World::StructureVersion()) return isRoot_;
  isRoot_ = true;
  for (const Transform* up = GetTransform()->GetParent(); up && isRoot_; up = up->GetParent()) {
    if (up->GetGameObject()->GetComponent<Canvas>()) isRoot_ = false;
  }
  rootVersion_ = World::StructureVersion();
  return isRoot_;
}

UiFrame Canvas::RootFrame() const {
  const float scale = ScaleFactor();
  const Vector2 size = CanvasSize();
  return UiFrame{Vector2(0.0f), Vector2(scale), Rect{0, 0, size.x, size.y}};
}

void Canvas::Awake() { sequence_ = World::Current().GetSystem<CanvasRegistry>().NextSequence(); }

void Canvas::OnEnable() {
  World::Current().GetSystem<CanvasRegistry>().Add(this);
  // Buttons on a canvas work without anyone having to set up the event system.
  World::Current().GetSystem<EventSystem>();
}

void Canvas::OnDisable() { World::Current().GetSystem<CanvasRegistry>().Remove(this); }

}  // namespace engine
