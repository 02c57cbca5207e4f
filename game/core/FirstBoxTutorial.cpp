/*
 * Runs a small state machine, Waiting to Pick to Stroke to Done, driven by mini-level and food
 * events, while Update animates the hand for the current step. The event handlers check step_
 * before moving on, so late or repeated events are ignored and Done is final. The hand's position
 * is worked out afresh from the world position of a food set or the box, so it keeps up with a
 * moving camera or tray.
 */
#include "game/core/FirstBoxTutorial.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HandMovement.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/ui/ThreeDScrollBar.h"

#include <cmath>

namespace game {

void FirstBoxTutorial::OnEnable() {
  MiniLevel::s_OnStateChanged_event.Add(this, &FirstBoxTutorial::OnMiniLevelState);
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &FirstBoxTutorial::OnFoodSelected);
  FoodPlacer::s_FoodItemSpawned_event.Add(this, &FirstBoxTutorial::OnFoodSpawned);
  // Hides the guide before the tutorial begins; re-enabling the component in the middle of a step
  // leaves it showing.
  if (step_ == Step::Waiting && guide) guide->SetActive(false);
}

void FirstBoxTutorial::OnDisable() {
  MiniLevel::s_OnStateChanged_event.Remove(this, &FirstBoxTutorial::OnMiniLevelState);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &FirstBoxTutorial::OnFoodSelected);
  FoodPlacer::s_FoodItemSpawned_event.Remove(this, &FirstBoxTutorial::OnFoodSpawned);
}

void FirstBoxTutorial::OnMiniLevelState(MiniLevelState state, MiniLevelType type) {
  // The first Playing event decides for good: it leads to Pick or Done, and no path returns to
  // Waiting.
  if (step_ != Step::Waiting || state != MiniLevelState::Playing) return;
  // Only the first regular box of a fresh install; any later box means the player knows how.
  const bool firstBox = type == MiniLevelType::RegularLevel && SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum() == 1;
  Enter(firstBox ? Step::Pick : Step::Done);
}

void FirstBoxTutorial::OnFoodSelected(FoodItem*) {
  if (step_ == Step::Pick) Enter(Step::Stroke);
}

void FirstBoxTutorial::OnFoodSpawned(FoodItem*) {
  // Food may land while the step is still Pick; the player has then managed without the stroke
  // hint, so it is skipped.
  if (step_ == Step::Pick || step_ == Step::Stroke) Enter(Step::Done);
}

void FirstBoxTutorial::Enter(Step step) {
  step_ = step;
  // Restarting the clock starts the new step's motion at sine zero, with the hand exactly on its
  // target.
  stepTime_ = 0.0f;
  if (guide) guide->SetActive(step == Step::Pick || step == Step::Stroke);
  if (caption) caption->SetText(step == Step::Pick ? kPickText : step == Step::Stroke ? kStrokeText : "");
}

FoodItemSet* FirstBoxTutorial::FirstOpenSet() {
  for (FoodItemSet* set : sets_.Active()) {
    // Sets that are empty or hidden by an inactive parent are passed over, as the player could not
    // pick from them.
    if (!set->IsEmpty() && set->GetGameObject()->ActiveInHierarchy()) return set;
  }
  return nullptr;
}

bool FirstBoxTutorial::PlaceHandOverTray() {
  FoodItemSet* set = FirstOpenSet();
  const ThreeDScrollBar* strip = set ? set->GetComponentInParent<ThreeDScrollBar>() : nullptr;
  // A set inside a scroll bar is projected with that bar's own camera when it has one; the main
  // camera would put the hand in the wrong place.
  const engine::Camera* camera = strip && strip->ThreeDScrollCamera() ? strip->ThreeDScrollCamera() : engine::Camera::Main();
  if (!set || !camera) return false;
  const engine::Vector3 screen = camera->WorldToScreenPoint(set->GetTransform()->GetPosition());
  // A point at or behind the camera still projects to screen coordinates, so depth is checked as
  // well; on false the hand stays where it was.
  if (!std::isfinite(screen.x) || screen.z <= 0.0f) return false;
  // A tap: the hand dips onto the set and lifts, twice a second and a bit.
  const float dip = 30.0f * std::abs(std::sin(stepTime_ * 3.5f));
  const engine::Vector2 at = HandMovement::ScreenToParentCanvas(*hand, {screen.x, screen.y});
  hand->SetAnchoredPosition({at.x, at.y + dip});
  return true;
}

bool FirstBoxTutorial::PlaceHandOverBox() {
  LevelManager* manager = levelManagers_.First();
  MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
  const LunchBox* box = level ? level->LunchBox.Get() : nullptr;
  const engine::Camera* camera = engine::Camera::Main();
  if (!box || !camera) return false;
  const engine::Vector3 screen = camera->WorldToScreenPoint(box->GetTransform()->GetPosition());
  if (!std::isfinite(screen.x) || screen.z <= 0.0f) return false;
  const engine::Vector2 at = HandMovement::ScreenToParentCanvas(*hand, {screen.x, screen.y});
  // Sways sideways around the box: the sine runs from -1 to 1, so the hand moves up to 260 units
  // either way, with a full swing taking about 2.9 seconds.
  hand->SetAnchoredPosition({at.x + kStrokeReach * std::sin(stepTime_ * 2.2f), at.y});
  return true;
}

void FirstBoxTutorial::Update() {
  if ((step_ != Step::Pick && step_ != Step::Stroke) || !hand) return;
  // Advanced before the finger check, so the motion resumes further along its cycle after a touch.
  stepTime_ += engine::Time::DeltaTime();
  // While the finger is down the hand follows it; the demonstration goes on when it lifts.
  if (engine::Input::GetMouseButton(0)) return;
  // Both anchors at the parent's lower-left corner make the anchored positions set below count
  // from that corner.
  hand->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  if (step_ == Step::Pick) {
    PlaceHandOverTray();
  } else {
    PlaceHandOverBox();
  }
}

}  // namespace game
