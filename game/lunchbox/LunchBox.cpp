/*
 * Takes a lunch box from opening to completion and keeps the list of food placed in it. Button,
 * animation and level events request states through ChangeState; a coroutine waits out the delay,
 * stores the state, announces it and then runs its effects. The closing coroutines watch State_ to
 * lead the box from Close to FinishClosed, where the win is reported and completion announced.
 * Food joins the list on the spawn event and leaves it by undo or reload, which touch only the
 * selected tray when the box is stacked.
 */
#include "game/lunchbox/LunchBox.h"

#include "engine/anim/Animator.h"
#include "engine/facilities/Feedback.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBoxSetting.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/monetization/GamePanel.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/Placement.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/toppings/ToppingPlacer.h"
#include "game/ui/StartScreenUI.h"

#include <algorithm>

namespace game {

namespace {

void HideGamePanel() {
  VoskGameManager* panels = VoskGameManager::instance.Get();
  if (panels && panels->gamePanel) panels->gamePanel->Hide();
}

}  // namespace

void LunchBox::OnEnable() {
  // A reference set in the scene is kept; otherwise it is looked up now, because the listeners
  // below need the animator.
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!lunchBoxStacked_ref) lunchBoxStacked_ref = GetComponent<LunchBoxStacked>();
  if (animator) {
    animator->AddEventListener("OnOpenStartAnimEvent", this, &LunchBox::OnOpenStartAnimEvent);
    animator->AddEventListener("OnOpendAnimEvent", this, &LunchBox::OnOpendAnimEvent);
    animator->AddEventListener("OnCloseAnimEvent", this, &LunchBox::OnCloseAnimEvent);
  }
  FoodPlacer::s_FoodItemSpawned_event.Add(this, &LunchBox::AddItems);
  FoodPlacer::s_UndoButtonClicked_event.Add(this, &LunchBox::RemoveItems);
  FoodPlacer::s_ReloadButtonClicked_event.Add(this, &LunchBox::RemoveAllFoodItems);
  StartScreenUI::s_PlayButtonClicked_event.Add(this, &LunchBox::OnPlayButtonClicked);
  LevelFoodSetting::s_FoodSetsEmpty_event.Add(this, &LunchBox::OnEmptyFoodSets);
  ToppingPlacer::s_ToppingsOk_Button_Clicked_event.Add(this, &LunchBox::OnToppingOkButtonClicked);
  InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Add(this, &LunchBox::OnAllPlacementsCompleted);
}

// Mirrors OnEnable: a subscription added there needs its removal here, or a disabled box would go
// on reacting to it.
void LunchBox::OnDisable() {
  FoodPlacer::s_FoodItemSpawned_event.Remove(this, &LunchBox::AddItems);
  FoodPlacer::s_UndoButtonClicked_event.Remove(this, &LunchBox::RemoveItems);
  FoodPlacer::s_ReloadButtonClicked_event.Remove(this, &LunchBox::RemoveAllFoodItems);
  StartScreenUI::s_PlayButtonClicked_event.Remove(this, &LunchBox::OnPlayButtonClicked);
  LevelFoodSetting::s_FoodSetsEmpty_event.Remove(this, &LunchBox::OnEmptyFoodSets);
  ToppingPlacer::s_ToppingsOk_Button_Clicked_event.Remove(this, &LunchBox::OnToppingOkButtonClicked);
  InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Remove(this, &LunchBox::OnAllPlacementsCompleted);
  if (animator) {
    animator->RemoveEventListener("OnOpenStartAnimEvent", this);
    animator->RemoveEventListener("OnOpendAnimEvent", this);
    animator->RemoveEventListener("OnCloseAnimEvent", this);
  }
}

void LunchBox::Start() {
  lunchBoxSetting = GetComponent<LunchBoxSetting>();
  lunchBoxStacked_ref = GetComponent<LunchBoxStacked>();
  // A box without settings counts as an ordinary one that starts closed.
  const bool jumpToOpen = lunchBoxSetting && lunchBoxSetting->JumpToOpen;
  const bool isPopper = lunchBoxSetting && lunchBoxSetting->IsPopperBox;
  if (jumpToOpen && !isPopper) {
    ChangeState(LunchBoxState::Open, 0.0f);
  } else if (jumpToOpen && isPopper) {
    ChangeState(LunchBoxState::PlayZoom, 0.1f);
  } else if (!isPopper) {
    ChangeState(LunchBoxState::StartClosed, 0.0f);
  }
  // A popper box without JumpToOpen waits in `none` for its continue button.
}

// The change happens in a coroutine even for a delay of 0, so code that depends on the new state
// waits for State_ rather than relying on it after this call.
void LunchBox::ChangeState(LunchBoxState state, float delay) { StartCoroutine(DelayChangeState(state, delay)); }

engine::Routine LunchBox::DelayChangeState(LunchBoxState state, float delay) {
  co_await engine::Seconds(delay);
  // Compared after the wait, with the state of that moment. Requests do not cancel each other, so
  // one that arrives when the box is already in its state is dropped, and neither the event nor
  // the effects repeat.
  if (State_ == state) co_return;
  // Stored before the event, so a listener that reads the box finds the state it is being told
  // about.
  State_ = state;
  s_OnStateChanged_event.Invoke(state);
  ApplyStateEffects(state);
}

void LunchBox::ApplyStateEffects(LunchBoxState state) {
  // A save without this key counts as global level 1.
  const int globalLevel = engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 1);
  // May be null, so each use below is tested and the states work without the panels.
  VoskGameManager* channelPanels = VoskGameManager::instance.Get();
  switch (state) {
    case LunchBoxState::Open:
      if (animator) animator->SetTrigger(kOpenTrigger);
      ZorvAdsManager::OnLevelStart(globalLevel);
      ZorvAdsManager::hideZorvPushItem();
      if (channelPanels) {
        channelPanels->congratsWaiting = true;
        channelPanels->SetSetingBtn(true);
      }
      if (boxOpened_FB) boxOpened_FB->Play();
      break;
    case LunchBoxState::Close:
      if (animator) animator->SetTrigger(kCloseTrigger);
      if (boxClosed_FB) boxClosed_FB->Play();
      break;
    case LunchBoxState::FinishClosed:
      HideGamePanel();
      ZorvAdsManager::OnLevelWin(globalLevel);
      ZorvAdsManager::OnSelf_inGame(globalLevel, 1);
      if (channelPanels) channelPanels->SetSetingBtn(false);
      // Raised last, after the win has been reported and the panel hidden, so listeners act on a
      // level that is already closed off.
      s_OnLunchBoxCompleted_event.Invoke();
      break;
    default:
      break;
  }
}

void LunchBox::OnPlayButtonClicked() {
  ChangeState(LunchBoxState::PlayZoom, 0.0f);
  // Opening is timed separately, which leaves the zoom kOpenAfterPlayDelay seconds before the lid
  // moves.
  StartCoroutine(OpenAfterZoom());
}

engine::Routine LunchBox::OpenAfterZoom() {
  co_await engine::Seconds(kOpenAfterPlayDelay);
  ChangeState(LunchBoxState::Open, 0.0f);
}

void LunchBox::OnEmptyFoodSets() {
  // With toppings still to place, the box stays open; the toppings OK button later starts the same
  // closing steps.
  if (lunchBoxSetting && lunchBoxSetting->HasToppings) {
    ChangeState(LunchBoxState::PlaceToppings, 0.0f);
    return;
  }
  // The selected tray is put away before the lid is asked to close.
  if (LunchBoxStacked* stacked = lunchBoxStacked_ref.Get()) stacked->QuickCloseSelected();
  ChangeState(LunchBoxState::Close, 0.0f);
  StartCoroutine(FinsihBox());
}

void LunchBox::OnToppingOkButtonClicked() {
  ChangeState(LunchBoxState::Close, 0.0f);
  StartCoroutine(FinsihBox());
}

void LunchBox::OnAllPlacementsCompleted() {
  // This path needs neither the food sets nor the toppings button; its coroutine requests the
  // closing itself.
  StartCoroutine(FinishBoxSpecialLvl());
  HideGamePanel();
}

engine::Routine LunchBox::FinsihBox() {
  // The caller has only requested Close, so the coroutine waits until it has taken effect. Asking
  // for FinishClosed is then timed from the real closing, and the last wait holds the finishing
  // effect back until the state is reached.
  co_await engine::Until([this] { return State_ == LunchBoxState::Close; });
  ChangeState(LunchBoxState::FinishClosed, 1.0f);
  co_await engine::Until([this] { return State_ == LunchBoxState::FinishClosed; });
  if (boxFinished_FB) boxFinished_FB->Play();
}

engine::Routine LunchBox::FinishBoxSpecialLvl() {
  // The pauses add up to about 2.5 + 1 + 1 = 4.5 seconds from the last placement to FinishClosed,
  // against about 1 second after Close in FinsihBox.
  co_await engine::Seconds(2.5f);
  ChangeState(LunchBoxState::Close, 1.0f);
  co_await engine::Until([this] { return State_ == LunchBoxState::Close; });
  ChangeState(LunchBoxState::FinishClosed, 1.0f);
  co_await engine::Until([this] { return State_ == LunchBoxState::FinishClosed; });
  if (boxFinished_FB) boxFinished_FB->Play();
}

void LunchBox::AddItems(FoodItem* foodItem) {
  if (!foodItem) return;
  const bool known = std::any_of(foodItems.begin(), foodItems.end(),
                                 [foodItem](const engine::Ref<FoodItem>& item) { return item.Get() == foodItem; });
  // Food that is already listed is neither parented nor announced a second time, so one removal is
  // enough to take it out.
  if (known) return;
  foodItems.emplace_back(foodItem);
  // The tray of a stacked box holds its own food, so it rides with the tray.
  if (foodItems_Holder && !lunchBoxStacked_ref) foodItem->GetTransform()->SetParent(foodItems_Holder.Get(), true);
  s_FoodItemAdded_event.Invoke(foodItem);
}

LunchBoxStacked* LunchBox::Stacked() const { return lunchBoxStacked_ref.Get(); }

bool LunchBox::Holds(const FoodItem* foodItem) const {
  return std::any_of(foodItems.begin(), foodItems.end(),
                     [foodItem](const engine::Ref<FoodItem>& item) { return item.Get() == foodItem; });
}

void LunchBox::RemoveItems() {
  // Entries whose food is gone are dropped first, so that back() is the newest item that still
  // exists.
  std::erase_if(foodItems, [](const engine::Ref<FoodItem>& item) { return !item; });
  if (LunchBoxStacked* stacked = lunchBoxStacked_ref.Get()) {
    LunchBoxStackLayer* layer = stacked->SelectedLayer();
    if (layer == nullptr) return;
    auto& layerItems = layer->FoodItems();
    std::erase_if(layerItems, [](const engine::Ref<FoodItem>& item) { return !item; });
    // Undo on a stacked box follows the order of the selected tray, not of the whole box. If A
    // went on this tray and B later on another, undo here removes A. An empty tray, or a last item
    // the box does not list, leaves everything as it is.
    if (layerItems.empty() || !Holds(layerItems.back().Get())) return;
    RemoveItem(layerItems.back().Get());
    return;
  }
  if (!foodItems.empty()) RemoveItem(foodItems.back().Get());
}

void LunchBox::RemoveItem(FoodItem* foodItem) {
  const auto listed = std::find_if(foodItems.begin(), foodItems.end(),
                                   [foodItem](const engine::Ref<FoodItem>& item) { return item.Get() == foodItem; });
  // Food this box does not list is left alone, together with its placement.
  if (foodItem == nullptr || listed == foodItems.end()) return;
  // A placement that still carries stacked food stays used.
  if (Placement* placement = foodItem->MyPlacement(); placement && placement->StackedItemsCount() == 0) {
    placement->ChangeState(PlacementState::NotUsed);
  }
  // Announced before the lists change and the object is destroyed, so listeners still receive
  // usable food.
  s_FoodItemRemoved_event.Invoke(foodItem);
  const auto same = [foodItem](const engine::Ref<FoodItem>& item) { return item.Get() == foodItem; };
  std::erase_if(foodItems, same);
  if (lunchBoxStacked_ref) {
    // Searches every tray, inactive ones included, so none keeps a reference to the destroyed
    // food.
    for (LunchBoxStackLayer* layer : GetComponentsInChildren<LunchBoxStackLayer>(true)) std::erase_if(layer->FoodItems(), same);
  }
  // Comes last because the placement, the event and the list searches above all still use the
  // item.
  engine::Destroy(foodItem->GetGameObject());
}

void LunchBox::RemoveAllFoodItems() {
  if (LunchBoxStacked* stacked = lunchBoxStacked_ref.Get()) {
    LunchBoxStackLayer* layer = stacked->SelectedLayer();
    if (layer == nullptr) return;
    // Only the tray that is out is emptied; the food on the other trays stays.
    const std::vector<engine::Ref<FoodItem>> layerItems = layer->FoodItems();
    // Walks a copy, so a listener that changes the tray's own list cannot upset the loop.
    for (const engine::Ref<FoodItem>& item : layerItems) {
      FoodItem* food = item.Get();
      if (food == nullptr || !Holds(food)) continue;
      std::erase_if(foodItems, [food](const engine::Ref<FoodItem>& listed) { return listed.Get() == food; });
      // A tray reports each item by itself, before it is destroyed; a box without trays reports
      // once, after its list is empty.
      s_AllFoodItemsInLayerRemoved_event.Invoke(food);
      engine::Destroy(food->GetGameObject());
    }
    layer->FoodItems().clear();
    return;
  }
  for (const engine::Ref<FoodItem>& item : foodItems) {
    if (item) engine::Destroy(item->GetGameObject());
  }
  foodItems.clear();
  s_AllFoodItemsRemoved_event.Invoke();
}

void LunchBox::SetPlacementCollidersActive(bool active) {
  // A box without this child simply has nothing to switch.
  if (engine::Transform* colliders = GetTransform()->Find(kPlacementCollidersChild)) {
    colliders->GetGameObject()->SetActive(active);
  }
}

// The colliders come on as the lid starts to move, before the box counts as Opened.
void LunchBox::OnOpenStartAnimEvent() { SetPlacementCollidersActive(true); }

// The Open state only sets the trigger; the animation's own event, not a fixed time, moves the box
// on to Opened.
void LunchBox::OnOpendAnimEvent() { ChangeState(LunchBoxState::Opened, 0.0f); }

void LunchBox::OnCloseAnimEvent() {
  // The food is hidden, not destroyed, and stays in the list.
  for (const engine::Ref<FoodItem>& item : foodItems) {
    if (item) item->GetGameObject()->SetActive(false);
  }
  SetPlacementCollidersActive(false);
}

}  // namespace game
