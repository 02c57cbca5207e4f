/*
 * Picks the camera shot for each moment of the game by cross-fading an Animator to a named state.
 * While enabled, it listens to static events of the lunch box, the mini level, the game, the
 * stacked box and the customization, and its handlers turn states into shots through PlayShot. Two
 * handlers play nothing and only remember the mini level's type and the box's type.
 * PlayPlaceFoodShots reads both when a box opens, so those events have to arrive before the Opened
 * state for the shot to fit.
 */
#include "game/core/CameraSwitcher.h"

#include "engine/anim/Animator.h"
#include "game/core/DeviceTypeChecker.h"
#include "game/core/GameManager.h"
#include "game/core/MiniLevel.h"
#include "game/customization/LunchBoxCustomization.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/lunchbox/LunchBoxStacked.h"

namespace game {

// The events are static and outlive this object, so each handler added here needs its matching
// Remove in OnDisable. Otherwise a disabled switcher would go on moving the camera.
void CameraSwitcher::OnEnable() {
  LunchBox::s_OnStateChanged_event.Add(this, &CameraSwitcher::OnLunchBoxState);
  MiniLevel::s_OnStateChanged_event.Add(this, &CameraSwitcher::OnMiniLevelState);
  GameManager::s_OnStateChanged_event.Add(this, &CameraSwitcher::OnGameState);
  LunchBoxData::s_LunchBoxType_event.Add(this, &CameraSwitcher::OnLunchBoxType);
  LunchBoxStacked::s_OnLBStackedState_event.Add(this, &CameraSwitcher::OnLBStackedState);
  LunchBoxStacked::s_LBStackedFinished_event.Add(this, &CameraSwitcher::OnLBStackedFinished);
  LunchBoxCustomization::s_OnLBCustomizationState_event.Add(this, &CameraSwitcher::OnLBCustomizationState);
}

void CameraSwitcher::OnDisable() {
  LunchBox::s_OnStateChanged_event.Remove(this, &CameraSwitcher::OnLunchBoxState);
  MiniLevel::s_OnStateChanged_event.Remove(this, &CameraSwitcher::OnMiniLevelState);
  GameManager::s_OnStateChanged_event.Remove(this, &CameraSwitcher::OnGameState);
  LunchBoxData::s_LunchBoxType_event.Remove(this, &CameraSwitcher::OnLunchBoxType);
  LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &CameraSwitcher::OnLBStackedState);
  LunchBoxStacked::s_LBStackedFinished_event.Remove(this, &CameraSwitcher::OnLBStackedFinished);
  LunchBoxCustomization::s_OnLBCustomizationState_event.Remove(this, &CameraSwitcher::OnLBCustomizationState);
}

void CameraSwitcher::Start() { animator_ = GetComponent<engine::Animator>(); }

// Looks the animator up itself when needed, since an event may arrive after OnEnable but before
// Start. Without an animator the shot is dropped, not kept for later.
void CameraSwitcher::PlayShot(const char* shot) {
  if (!animator_) animator_ = GetComponent<engine::Animator>();
  if (animator_) animator_->CrossFade(shot, shotBlendSeconds);
}

// Chooses by box, mini level and device. An ordinary level in LunchBox9 gets the layer shot on
// every device; in other boxes a phone gets PlaceFood and any other device PlaceFoodIpad.
void CameraSwitcher::PlayPlaceFoodShots() {
  const bool phone = DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone;
  const bool stacked = currentLunchBoxType == LunchBoxType::LunchBox9;
  if (currentMiniLvlType == MiniLevelType::SpecialLevel) {
    PlayShot(phone ? "PlaceFoodSpecial" : "PlaceFoodSpecialIpad");
    // On a special level in LunchBox9 two fades are requested in a row, first the special shot and
    // then the layer shot, so the order matters.
    if (stacked) PlayShot("LBStackedSelectLayer");
  } else if (stacked) {
    PlayShot("LBStackedSelectLayer");
  } else {
    PlayShot(phone ? "PlaceFood" : "PlaceFoodIpad");
  }
}

// States not listed keep the shot that is already showing.
void CameraSwitcher::OnLunchBoxState(LunchBoxState state) {
  switch (state) {
    case LunchBoxState::StartClosed: PlayShot("Start"); break;
    case LunchBoxState::PlayZoom: PlayShot("PlayZoom"); break;
    case LunchBoxState::SelectColor: PlayShot("SelectBoxColor"); break;
    case LunchBoxState::PlaceStickers: PlayShot("PlaceStickers"); break;
    case LunchBoxState::Close: PlayShot("WinBoxClose"); break;
    // The only state whose shot depends on the remembered types and the device.
    case LunchBoxState::Opened: PlayPlaceFoodShots(); break;
    default: break;
  }
}

// The new state is ignored; each change merely refreshes the type used at the next opening.
void CameraSwitcher::OnMiniLevelState(MiniLevelState, MiniLevelType type) { currentMiniLvlType = type; }

void CameraSwitcher::OnLunchBoxType(LunchBoxType type) { currentLunchBoxType = type; }

// Unstacked moves to the food and StackingLayer goes back to choosing a layer. The finishing shot
// comes from an event of its own.
void CameraSwitcher::OnLBStackedState(LunchBoxStackedState state) {
  if (state == LunchBoxStackedState::Unstacked) PlayShot("LBStackedPlaceFood");
  if (state == LunchBoxStackedState::StackingLayer) PlayShot("LBStackedSelectLayer");
}

void CameraSwitcher::OnLBStackedFinished() { PlayShot("LBStackedFinish"); }

// Entering GamePlay shows the same Start shot as a closed box does, so it does not matter which of
// the two events comes first.
void CameraSwitcher::OnGameState(GameState state) {
  switch (state) {
    case GameState::KitchenUpgrade: PlayShot("KitchenUpgrade"); break;
    case GameState::LunchBoxCustomization: PlayShot("LBCustomization"); break;
    case GameState::GamePlay: PlayShot("Start"); break;
    default: break;
  }
}

// Has no default case, so a compiler with switch warnings can point out a state added later
// without a shot.
void CameraSwitcher::OnLBCustomizationState(LBCustomizationState state) {
  switch (state) {
    case LBCustomizationState::SelectLunchBox: PlayShot("LBCustomization"); break;
    case LBCustomizationState::SelectColor: PlayShot("LBCustomization_SelectColor"); break;
    case LBCustomizationState::PlaceStikers: PlayShot("LBCustomization_PlaceStickers"); break;
    case LBCustomizationState::none: break;
  }
}

}  // namespace game
