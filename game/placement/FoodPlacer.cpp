/*
 * Turns placement requests into real foods and handles the buttons that take them back. A chosen
 * tray set is stored and announced; a later place request reaches Spawn, which hides a tray copy,
 * instantiates the catalogue's template and raises the spawn events. Undo and reload clicks pass
 * an optional confirmation dialog and an ad break before their own event is raised. The selected
 * set and canSpawn gate spawning, while level, box and stacked-tray states govern the buttons and
 * the level label.
 */
#include "game/placement/FoodPlacer.h"

#include "engine/facilities/Feedback.h"
#include "engine/facilities/SoundPart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/OppoAdView.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/PerfectionChecker.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementProjection.h"
#include "game/placement/PlacementProjector.h"
#include "game/placement/PlayerInput.h"
#include "game/progression/CoinManager.h"

#include <algorithm>
#include <string>

namespace game {
namespace {
constexpr float kGridSpawnLift = 1.0f;
constexpr float kFreeSpawnLift = 0.75f;
constexpr float kPlacedDelay = 0.5f;
constexpr float kSpawnGuard = 0.01f;
constexpr float kSelectionRepeatDelay = 0.1f;
}  // namespace

void FoodPlacer::Start() {
  currentAudioPitch = minAudioPitch;
  SetSpawnPitch(minAudioPitch);
}

// Each handler added here has its match in OnDisable; a new subscription needs both, or the placer
// would still be called while disabled. SpawnAndPlace is overloaded, and the event's argument
// types select the grid or the free version.
void FoodPlacer::OnEnable() {
  FoodPlacerRaycast::s_OnFoodItemSet_Selected_event.Add(this, &FoodPlacer::Set_Selected_FoodItemSet);
  PlacementProjection::s_OnPlaceFoodItem_event.Add(this, &FoodPlacer::SpawnAndPlace);
  PlacementProjector::s_OnPlaceFoodItem_event.Add(this, &FoodPlacer::SpawnAndPlace);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &FoodPlacer::ResetAudioPitch);
  PerfectionChecker::s_Perfection_event.Add(this, &FoodPlacer::PlayerPerfectionFB);
  MiniLevel::s_OnStateChanged_event.Add(this, &FoodPlacer::OnMiniLvlState);
  LunchBox::s_OnStateChanged_event.Add(this, &FoodPlacer::OnLunchBoxState);
  // The placer listens to its own event: the first food spawned brings up undo and reload.
  s_FoodItemSpawned_event.Add(this, &FoodPlacer::OnInitialFoodItemPlaced);
  CoinManager::s_CoinManagerState_event.Add(this, &FoodPlacer::DisableProgressionIndication);
  LunchBoxStacked::s_OnLBStackedState_event.Add(this, &FoodPlacer::OnLBStackedState);
  BindButtons(true);
}

void FoodPlacer::OnDisable() {
  FoodPlacerRaycast::s_OnFoodItemSet_Selected_event.Remove(this, &FoodPlacer::Set_Selected_FoodItemSet);
  PlacementProjection::s_OnPlaceFoodItem_event.Remove(this, &FoodPlacer::SpawnAndPlace);
  PlacementProjector::s_OnPlaceFoodItem_event.Remove(this, &FoodPlacer::SpawnAndPlace);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &FoodPlacer::ResetAudioPitch);
  PerfectionChecker::s_Perfection_event.Remove(this, &FoodPlacer::PlayerPerfectionFB);
  MiniLevel::s_OnStateChanged_event.Remove(this, &FoodPlacer::OnMiniLvlState);
  LunchBox::s_OnStateChanged_event.Remove(this, &FoodPlacer::OnLunchBoxState);
  s_FoodItemSpawned_event.Remove(this, &FoodPlacer::OnInitialFoodItemPlaced);
  CoinManager::s_CoinManagerState_event.Remove(this, &FoodPlacer::DisableProgressionIndication);
  LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &FoodPlacer::OnLBStackedState);
  BindButtons(false);
}

// Adding and removing share one list of buttons, so the two cannot drift apart. An object that is
// unset or has no Button is skipped.
void FoodPlacer::BindButtons(bool bind) {
  auto bindOne = [bind, this](const engine::Ref<engine::GameObject>& object, void (FoodPlacer::*handler)()) {
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return;
    if (bind) button->onClick.Add(this, handler);
    else button->onClick.Remove(this, handler);
  };
  bindOne(undoUIGobj, &FoodPlacer::UndoButtonClicked);
  bindOne(reloadUIGobj, &FoodPlacer::ReloadButtonclicked);
}

FoodItemSet* FoodPlacer::Selected_FoodItemSet() const { return Selected_FoodItemSet_.Get(); }

// --- selection -------------------------------------------------------------------------------

void FoodPlacer::Set_Selected_FoodItemSet(FoodItemSet* foodItemSet) {
  // A set that has not collected its copies has no food yet; it is refused and the earlier
  // selection stays.
  if (foodItemSet == nullptr || foodItemSet->MyFoodItem() == nullptr) return;
  // Stored before the announcement, so a listener that asks for the selected set gets the new one.
  Selected_FoodItemSet_ = foodItemSet;
  FoodItem* food = foodItemSet->MyFoodItem();
  s_SelectedFoodItem_event.Invoke(food);
  // Said again a moment later, for the placements the first announcement switched on.
  StartCoroutine(RaiseSelectionAgain(food));
}

engine::Routine FoodPlacer::RaiseSelectionAgain(engine::Ref<FoodItem> food) {
  co_await engine::Seconds(kSelectionRepeatDelay);
  // The food may be destroyed during the wait, so the reference is tested again before use.
  if (FoodItem* f = food.Get()) s_SelectedFoodItem_event.Invoke(f);
}

// Clears the selection whichever set is passed. Spawn then returns null until another set is
// chosen.
void FoodPlacer::UnSet_Selected_FoodItemSet(FoodItemSet*) { Selected_FoodItemSet_ = nullptr; }

// --- spawning --------------------------------------------------------------------------------

const FoodPlacerData* FoodPlacer::FindCatalogueRow() const {
  // Needs a selected set with a food, which Spawn has checked or selection has ensured. The first
  // row of the matching type wins, and null means the catalogue has none.
  const FoodItemType kind = Selected_FoodItemSet_->MyFoodItem()->Data().Type;
  const auto it = std::find_if(foodPlacerData.begin(), foodPlacerData.end(),
                               [kind](const FoodPlacerData& row) { return row.FoodItemType == kind; });
  return it == foodPlacerData.end() ? nullptr : &*it;
}

void FoodPlacer::SpawnAndPlace(Placement* placement, engine::Quaternion placeRot) {
  if (placement == nullptr) return;
  // The food starts 1 unit above the placement, so a placement at height 2 spawns it at height 3.
  Spawn(placement->GetTransform()->GetPosition() + engine::Vector3(0, kGridSpawnLift, 0), placeRot, placement);
}

void FoodPlacer::SpawnAndPlace(engine::Vector3 position, engine::Quaternion placeRot) {
  // Free placement passes no Placement, so no spot is marked as used and no spot event is raised.
  Spawn(position + engine::Vector3(0, kFreeSpawnLift, 0), placeRot, nullptr);
}

FoodItem* FoodPlacer::Spawn(engine::Vector3 position, engine::Quaternion rotation, Placement* placement) {
  FoodItemSet* set = Selected_FoodItemSet_.Get();
  // Refuses without side effects when no set is chosen, the pile is empty or the guard is still
  // closed.
  if (set == nullptr || set->IsEmpty() || !canSpawn) return nullptr;
  // The copy comes off the tray first, so the set's empty events precede the spawn.
  set->FakeRemoveFoodItem();
  const FoodPlacerData* row = FindCatalogueRow();
  if (row == nullptr || !row->FoodItem_Prefab.IsValid()) {
    engine::Log::Warning("FoodPlacer: no template for {}", ToString(set->MyFoodItem()->Data().Type));
    return nullptr;
  }
  engine::GameObject* spawned = engine::Instantiate(row->FoodItem_Prefab, position, rotation);
  FoodItem* food = spawned->GetComponent<FoodItem>();
  if (food == nullptr) {
    engine::Log::Error("FoodPlacer: template \"{}\" carries no FoodItem", row->FoodItem_Prefab.GetName());
    engine::Destroy(spawned);
    return nullptr;
  }
  // Physics takes over half a second later; until then the food is still in its initial state.
  food->ChangeState(FoodItemState::Placed, kPlacedDelay);
  // The food and its placement are linked before the spawn event, so listeners find both sides
  // already set.
  if (placement != nullptr) {
    food->SetMyPlacement(placement);
    placement->ChangeState(PlacementState::Used);
    placement->AddFoodItem(food);
  }
  s_FoodItemSpawned_event.Invoke(food);
  // Closes spawning for 0.01 seconds, so a burst of place requests within that time yields one
  // food.
  StartCoroutine(SpawnGuard());
  if (engine::Feedback* feedback = foodItemSpawned_FB.Get()) feedback->Play(position);
  IncrementAudioPitch();
  // Sends the placement's own position, not the lifted one. Foods stacked on one placement thus
  // report equal spots, which BoxSlot lists once.
  if (placement != nullptr) s_FoodSpwanedPoint_event.Invoke(placement->GetTransform()->GetPosition());
  return food;
}

engine::Routine FoodPlacer::SpawnGuard() {
  canSpawn = false;
  co_await engine::Seconds(kSpawnGuard);
  canSpawn = true;
}

// --- pitch -----------------------------------------------------------------------------------

void FoodPlacer::SetSpawnPitch(float pitch) {
  engine::Feedback* feedback = foodItemSpawned_FB.Get();
  if (engine::SoundPart* sound = feedback ? feedback->GetPart<engine::SoundPart>() : nullptr) {
    // Equal ends leave the range no spread, so the sound plays at exactly this pitch.
    sound->SetPitchRange(pitch, pitch);
  }
}

// The feedback has already played when the pitch rises, so each spawn sounds at the pitch the
// previous one set.
void FoodPlacer::IncrementAudioPitch() {
  // With a minimum of 1.0, a step of 0.1 and a maximum of 1.2, successive spawns sound at 1.0,
  // 1.0, 1.1 and 1.2, and then stay at 1.2. The first two match because the first call only sets
  // the minimum again.
  SetSpawnPitch(currentAudioPitch);
  currentAudioPitch = std::min(maxAudioPitch, currentAudioPitch + pitchIncrementPerSpawn);
}

// Runs when the finger lifts, so each stroke climbs from the lowest pitch again.
void FoodPlacer::ResetAudioPitch() {
  currentAudioPitch = minAudioPitch;
  SetSpawnPitch(minAudioPitch);
}

// --- undo and reload -------------------------------------------------------------------------

namespace {

// The dialog of channels that confirm undo and reset first; null on the others (and in a scene
// built without one, which then behaves like any other channel).
OppoAdView* ConfirmationDialog() {
  if (!ZorvAdsManager::IsOppoChannel()) return nullptr;
  VoskGameManager* holder = VoskGameManager::instance.Get();
  return holder ? holder->oppoAdView.Get() : nullptr;
}

}  // namespace

void FoodPlacer::UndoButtonClicked() {
  bool adDue = false;
  // Every second click is due an ad: the first brings the count to 1, the second reaches 2, resets
  // it to 0 and sets adDue. The click counts even when a dialog then asks for confirmation.
  if (++adCount >= 2) {
    adCount = 0;
    adDue = true;
  }
  if (OppoAdView* dialog = ConfirmationDialog()) {
    // The dialog receives the undo as a callback and this method returns, so nothing is undone
    // here. The callback holds a Ref and tests it, as the placer may be gone by the time it runs.
    dialog->Show(true, "game_fail", [self = engine::Ref<FoodPlacer>(this)] { if (self) self->Undo(); }, adDue);
    return;
  }
  if (adDue) ZorvAdsManager::showInterstitial("game_fail");
  Undo();
}

// Unlike undo, reload keeps no count: each click asks for an ad, through the dialog if there is
// one.
void FoodPlacer::ReloadButtonclicked() {
  if (OppoAdView* dialog = ConfirmationDialog()) {
    dialog->Show(false, "game_win", [self = engine::Ref<FoodPlacer>(this)] { if (self) self->Reload(); }, true);
    return;
  }
  ZorvAdsManager::showInterstitial("game_win");
  Reload();
}

void FoodPlacer::Undo() { TakeEffectBehindBreakPoint(s_UndoButtonClicked_event, "undo"); }
void FoodPlacer::Reload() { TakeEffectBehindBreakPoint(s_ReloadButtonClicked_event, "reload"); }

// Raises the event at once when interstitials are off, without looking at the halt state. With
// them on, a halted game drops the click entirely, level 1 skips the ad, and from then on the
// event waits for the ad sequence to complete.
void FoodPlacer::TakeEffectBehindBreakPoint(engine::Event<>& event, const char* placement) {
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  if (!ads->ShowInterAds) {
    event.Invoke();
    return;
  }
  if (GameManager::Instance()->IsHalted()) return;
  if (SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum() == 1) {
    event.Invoke();
    return;
  }
  engine::Event<>* raised = &event;  // a static event: lives for the whole process
  // The coroutine runs on the ad system and the callback captures only the event, so finishing it
  // needs nothing from this placer.
  ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted(placement, [raised] { raised->Invoke(); }));
}

// --- buttons, label, praise ------------------------------------------------------------------

void FoodPlacer::SetButtonsActive(bool active) {
  if (engine::GameObject* undo = undoUIGobj.Get()) undo->SetActive(active);
  if (engine::GameObject* reload = reloadUIGobj.Get()) reload->SetActive(active);
}

void FoodPlacer::OnInitialFoodItemPlaced(FoodItem*) { SetButtonsActive(true); }

// Undo and reload act on the tray that is out, so they show only while one is.
void FoodPlacer::OnLBStackedState(LunchBoxStackedState state) { SetButtonsActive(state == LunchBoxStackedState::Unstacked); }

void FoodPlacer::OnMiniLvlState(MiniLevelState state, MiniLevelType type) {
  if (state == MiniLevelState::Playing) {
    GameManager::Instance()->ChangeHaltState(GameHaltState::none);
    // Other level types leave the buttons as they are here; the first spawned food turns them on.
    if (type == MiniLevelType::SpecialLevel) SetButtonsActive(false);
  } else if (state == MiniLevelState::WaitingForInput) {
    SetButtonsActive(false);
  }
  // Kept because the lunch box event carries no level type, and OnLunchBoxState needs it to leave
  // out the label on themed levels.
  currentLevelType = type;
}

void FoodPlacer::OnLunchBoxState(LunchBoxState state) {
  // Undo and reload act on the tray, which is gone while the box takes toppings.
  if (state == LunchBoxState::Close || state == LunchBoxState::PlaceToppings) SetButtonsActive(false);
  if (state == LunchBoxState::FinishClosed && currentLevelType != MiniLevelType::ThemedLevel) {
    EnableProgressionIndication();
  }
}

void FoodPlacer::EnableProgressionIndication() {
  if (engine::GameObject* label = progressionIndicationGobj.Get()) label->SetActive(true);
  if (engine::Text* text = progressionIndicationText.Get()) {
    // The text reads "level" followed by the global number, for example "关卡 7".
    text->SetText("关卡 " + std::to_string(SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum()));
  }
}

void FoodPlacer::DisableProgressionIndication() {
  if (engine::GameObject* label = progressionIndicationGobj.Get()) label->SetActive(false);
}

// The overload bound to the coin event: the label goes away when coins start being added, and
// other coin states leave it alone.
void FoodPlacer::DisableProgressionIndication(CoinManagerState state) {
  if (state == CoinManagerState::CoinsAdding) DisableProgressionIndication();
}

void FoodPlacer::PlayerPerfectionFB(const std::string& pfText) {
  // The word is set before the feedback plays, so the effect does not start with the previous
  // praise.
  if (engine::Text* text = perfection_text.Get()) text->SetText(pfText);
  if (engine::Feedback* feedback = perfection_FB.Get()) feedback->Play();
}

}  // namespace game
