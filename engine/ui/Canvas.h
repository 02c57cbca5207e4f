#pragma once
// A screen-space overlay that UI objects are laid out and drawn on. Canvases draw after the
// cameras, in sortingOrder (higher on top; equal orders by creation, later on top). The scaler
// maps canvas units to pixels: either a constant factor, or scaled with the screen against a
// reference resolution, matching width (0), height (1) or in between, so one layout serves a
// 1080 x 2400 phone and a 4:3 tablet.
//
// Only a root canvas (no Canvas above it) sorts and scales; a canvas inside another is laid out
// as an ordinary UI object, and disabling it hides its subtree.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutVersion.h"

#include <cstdint>

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Behaviour {
 public:
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { SetUiSetting(sortingOrder_, order); }

  CanvasScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { SetUiSetting(scaleMode_, mode); }
  // ConstantPixelSize: pixels per canvas unit.
  void SetConstantScaleFactor(float factor) { SetUiSetting(constantScale_, factor > 0 ? factor : 1.0f); }
  // ScaleWithScreenSize (setting a reference resolution selects it).
  Vector2 GetReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  float GetMatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { SetUiSetting(match_, Mathf::Clamp01(match)); }

  // Pixels per canvas unit on the current screen.
  float ScaleFactor() const;
  // The screen in canvas units.
  Vector2 CanvasSize() const;
  // No Canvas above it; looked up again only after the hierarchy has changed.
  bool IsRootCanvas() const;
  UiFrame RootFrame() const;
  // Creation order, for ties in sortingOrder.
  std::uint64_t Sequence() const { return sequence_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
  float constantScale_ = 1.0f;
  Vector2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 0.0f;
  std::uint64_t sequence_ = 0;
  // Whether a Canvas is above it, as of the World's structure version it was found at.
  mutable bool isRoot_ = true;
  mutable std::uint64_t rootVersion_ = 0;
};

}  // namespace engine
