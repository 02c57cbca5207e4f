/*
 * Works with a single painter whose texture also records whether a decal is in hand. Choosing a
 * sticker loads its picture into the painter, gestures change its radius and angle, and stamping
 * prints it through the hit component. isPainterTransformed links these steps: the checks set it,
 * OnStickerSelected reads it to choose between stamping and replacing, and ResetPainter clears it.
 * The painted boxes learn of stamps, undo, clear and OK through static events, so a stamp has to
 * come before anything that resets or drops the decal.
 */
#include "game/customization/PlaceStickers.h"

#include "engine/facilities/Feedback.h"
#include "engine/facilities/paint/HitNearby.h"
#include "engine/facilities/paint/PaintDecal.h"
#include "engine/input/TouchGestures.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/customization/LunchBoxStickerButton.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/placement/PlayerInput.h"

#include <algorithm>
#include <cmath>

namespace game {

void PlaceStickers::OnEnable() {
  PlayerInput::s_OnUserTapandHoldingInp_LateUpdate_event.Add(this, &PlaceStickers::PinchTransform);
  LunchBoxStickerButton::s_StickerButtonClicked_event.Add(this, &PlaceStickers::OnStickerSelected);
  LunchBoxCustomization::s_LunchBoxExitButton_event.Add(this, &PlaceStickers::LBCustomizationOnExitButton);
  SetOpacityByTexture();
  Show(chooseSticker_Gobj, true);
  pinchTutorialShown = false;
}

void PlaceStickers::OnDisable() {
  PlayerInput::s_OnUserTapandHoldingInp_LateUpdate_event.Remove(this, &PlaceStickers::PinchTransform);
  LunchBoxStickerButton::s_StickerButtonClicked_event.Remove(this, &PlaceStickers::OnStickerSelected);
  LunchBoxCustomization::s_LunchBoxExitButton_event.Remove(this, &PlaceStickers::LBCustomizationOnExitButton);
  ResetPainter();
  DropDecal();
}

void PlaceStickers::Start() {
  if (p3DPaintDecal) p3DPaintDecal->SetRadius(defaultBrushRadius);
  isPainterTransformed = false;
}

// A painter without a picture is made fully transparent, so an empty hand shows nothing over the
// box.
void PlaceStickers::SetOpacityByTexture() {
  if (p3DPaintDecal) p3DPaintDecal->SetOpacity(p3DPaintDecal->GetTexture() ? 1.0f : 0.0f);
}

void PlaceStickers::DropDecal() {
  if (!p3DPaintDecal) return;
  p3DPaintDecal->SetOpacity(0.0f);
  p3DPaintDecal->SetTexture(nullptr);
}

void PlaceStickers::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Only ever raises the flag, so a decal that was moved away and brought back still counts as
// adjusted until ResetPainter. With the default values a radius above 0.55 or below 0.35 is
// enough, as is a distance of more than 0.125 from spawnedPos.
void PlaceStickers::CheckPainterTransformed() {
  if (!p3DPaintDecal) return;
  const float radius = p3DPaintDecal->GetRadius();
  if (radius > defaultBrushRadius + radiusCheckTransformOffset || radius < defaultBrushRadius - radiusCheckTransformOffset) {
    isPainterTransformed = true;
  }
  const engine::Vector3 at = p3DPaintDecal->GetTransform()->GetPosition();
  if (glm::distance(at, spawnedPos) > postionCheckTransformOffset) isPainterTransformed = true;
  // Holds only for a coordinate below minus half the tolerance: the painter pushed towards -x or
  // -z counts as placed elsewhere even within the tolerance of its spawn point.
  if (std::abs(at.x) > at.x + postionCheckTransformOffset || std::abs(at.z) > at.z + postionCheckTransformOffset) {
    isPainterTransformed = true;
  }
}

void PlaceStickers::Stamp() {
  s_PaintHit_event.Invoke();
  if (P3DHitNearby) P3DHitNearby->ManuallyHitNow();
}

void PlaceStickers::ResetPainter() {
  if (p3DPaintDecal) {
    p3DPaintDecal->SetRadius(defaultBrushRadius);
    p3DPaintDecal->GetTransform()->SetPosition(resetPainterPosition);
  }
  // PinchTransform writes this value to the decal on each call, so leaving it at the old size
  // would undo the radius reset above.
  currentBrushRadius = defaultBrushRadius;
  isPainterTransformed = false;
}

void PlaceStickers::OnStickerSelected(LBStickerCode code) {
  CheckPainterTransformed();
  // An adjusted decal is kept on the box; one the player never touched is simply replaced.
  if (isPainterTransformed) {
    // The old picture must be printed before the new texture replaces it, and before the reset
    // moves the painter away from where the player put it.
    Stamp();
    ResetPainter();
  }
  const auto entry = std::find_if(lbStickers.begin(), lbStickers.end(),
                                  [code](const LunchBoxSticker& sticker) { return sticker.StickerCode == code; });
  if (entry != lbStickers.end() && p3DPaintDecal) {
    p3DPaintDecal->SetTexture(entry->picture);
    // Taken after a possible reset, so later distances are measured from where this decal starts.
    spawnedPos = p3DPaintDecal->GetTransform()->GetPosition();
  }
  SetOpacityByTexture();
  if (!pinchTutorialShown) {
    Show(pinchTutorial_Gobj, true);
    pinchTutorialShown = true;
  }
  Show(chooseSticker_Gobj, false);
}

void PlaceStickers::PinchTransform() {
  if (!p3DPaintDecal) return;
  const float scale = touchGestures ? touchGestures->PinchScale() : 1.0f;
  // The size of the pinch does not matter, only its direction: each call moves the radius by
  // 0.005. Growing from 0.45 to the limit of 1.5 thus takes about 210 calls, and shrinking to 0.2
  // about 50.
  if (scale > 1.0f) currentBrushRadius = std::min(currentBrushRadius + brushRadiusIncreSpeed, maxBrushRadius);
  if (scale < 1.0f) currentBrushRadius = std::max(currentBrushRadius - brushRadiusIncreSpeed, minBrushRadius);
  p3DPaintDecal->SetRadius(currentBrushRadius);
  // A twist counts only while the pinch scale differs from 1, and the first such gesture also
  // dismisses the tutorial.
  if (scale != 0.0f && scale != 1.0f) {
    p3DPaintDecal->SetAngle(p3DPaintDecal->GetAngle() + (touchGestures ? touchGestures->TwistDegrees() : 0.0f));
    Show(pinchTutorial_Gobj, false);
  }
  CheckPainterTransformed();
}

void PlaceStickers::ClearButton_Clicked() {
  s_ClearButtonClicked_event.Invoke();
  ResetPainter();
  DropDecal();
}

void PlaceStickers::UndoButton_Clicked() {
  // Must be tested before DropDecal clears the texture. With a decal in hand the painting stays as
  // it is and only the decal goes.
  if (p3DPaintDecal && !p3DPaintDecal->GetTexture()) s_UndoButtonClicked_event.Invoke();
  s_UndoButtonClickedInitial_event.Invoke();
  ResetPainter();
  DropDecal();
}

void PlaceStickers::LBCustomizationOnExitButton() { Stamp(); }

void PlaceStickers::StickersOkButton_Clicked() {
  Stamp();
  s_StickersOkButtonClicked_event.Invoke();
  if (stickersOk_FB) stickersOk_FB->Play();
  // The return to play lifts the fade. A customisation reached while the game stayed in play
  // gets no such change, and its fade would cover the screen for good.
  if (GameManager::Instance()->State != GameState::GamePlay) ScreenFader::Instance()->ShowScreenFade(kFadeDelay);
  // Both changes get the same delay of 4 seconds, against 2 for the fade, so the screen fade is
  // due before the stage and game state switch.
  if (lunchBoxCustomization_ref) lunchBoxCustomization_ref->ChangeState(LBCustomizationState::none, kLeaveDelay);
  GameManager::Instance()->ChangeGameState(GameState::GamePlay, kLeaveDelay);
  // Disabling resets the painter and drops the decal, so this has to follow the stamp.
  GetGameObject()->SetActive(false);
  ZorvAdsManager::showInterstitial(kInterstitialPlacement);
}

}  // namespace game
