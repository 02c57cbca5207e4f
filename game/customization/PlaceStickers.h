#pragma once
// The sticker stage of the customisation: the decal in hand follows the finger over the box, is
// resized with a pinch and turned with a twist, and is painted onto the box when the player moves
// on after adjusting it (another sticker, back to the colours, or OK). Undo drops the decal in
// hand, or else the last painted sticker; Clear wipes the painting.
#include "engine/core/Engine.h"
#include "game/customization/LBStickerCode.h"
#include "game/customization/LunchBoxSticker.h"

#include <vector>

namespace engine {
class Button;
class Feedback;
class HitNearby;
class PaintDecal;
class TouchGestures;
}  // namespace engine

namespace game {

class LunchBoxCustomization;

class PlaceStickers : public engine::Behaviour {
 public:
  static inline engine::Event<> s_StickersOkButtonClicked_event;
  static inline engine::Event<> s_ClearButtonClicked_event;
  // Undo with nothing in hand: the painted boxes step back.
  static inline engine::Event<> s_UndoButtonClicked_event;
  // Every undo, whatever it removes.
  static inline engine::Event<> s_UndoButtonClickedInitial_event;
  // Just before each stamp, so the painted boxes can store an undo state.
  static inline engine::Event<> s_PaintHit_event;

  static constexpr float defaultBrushRadius = 0.45f;
  static constexpr float maxBrushRadius = 1.5f;
  static constexpr float minBrushRadius = 0.2f;
  static constexpr float brushRadiusIncreSpeed = 0.005f;  // per frame of pinching
  static constexpr float rotationSpeed = 1.0f;
  static constexpr float kFadeDelay = 2.0f;
  static constexpr float kLeaveDelay = 4.0f;
  static constexpr const char* kInterstitialPlacement = "activity_win";

  engine::Ref<LunchBoxCustomization> lunchBoxCustomization_ref;
  std::vector<LunchBoxSticker> lbStickers;
  engine::Ref<engine::Button> stickersOk_button;
  engine::Ref<engine::HitNearby> P3DHitNearby;
  engine::Ref<engine::PaintDecal> p3DPaintDecal;
  engine::Ref<engine::GameObject> StickerDecalPainter;
  engine::Ref<engine::GameObject> canvas_Gobj;
  engine::Ref<engine::GameObject> pinchTutorial_Gobj;
  engine::Ref<engine::GameObject> chooseSticker_Gobj;
  // The two-finger gestures (switched on only during this stage); neutral when unset.
  engine::Ref<engine::TouchGestures> touchGestures;
  float currentBrushRadius = defaultBrushRadius;
  bool isPainterTransformed = false;
  float radiusCheckTransformOffset = 0.1f;
  float postionCheckTransformOffset = 0.125f;
  engine::Vector3 spawnedPos{0.0f};
  bool pinchTutorialShown = false;
  engine::Ref<engine::Feedback> stickersOk_FB;
  // Where a new decal appears; the scene puts it over the box being decorated.
  engine::Vector3 resetPainterPosition{0.75f, 0.0f, 0.725f};

  void StickersOkButton_Clicked();
  void ClearButton_Clicked();
  void UndoButton_Clicked();
  void OnStickerSelected(LBStickerCode code);
  void PinchTransform();
  void LBCustomizationOnExitButton();
  void CheckPainterTransformed();
  void ResetPainter();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Stamp();
  void SetOpacityByTexture();
  void DropDecal();
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace game
