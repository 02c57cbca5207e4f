/*
 * Leads the player through the box layer by layer once the lunch box reports Opened.
 * EnablePlacements switches on a layer's targets, waits for each to hold its item, marks the layer
 * completed and passes a halt gate, where an interstitial may run, before the next layer. Its
 * position lives in currentIndex and tempPlacementColliderIndex, members that the wait conditions
 * read on each poll. Start hides the targets of every layer, so nothing can be filled before its
 * layer begins.
 */
#include "game/special/InsideBoxPlacementColliders.h"

#include "engine/facilities/Feedback.h"
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItem.h"

#include <algorithm>

namespace game {
namespace {

void SetTargetActive(const engine::Ref<PlacementCollider>& target, bool active) {
  if (target) target->GetGameObject()->SetActive(active);
}

GameHaltState HaltState() { return GameManager::Instance()->HaltState; }
void SetHalt(GameHaltState state) { GameManager::Instance()->ChangeHaltState(state); }

}  // namespace

void InsideBoxPlacementColliders::OnEnable() { LunchBox::s_OnStateChanged_event.Add(this, &InsideBoxPlacementColliders::OnLunchBoxState); }

void InsideBoxPlacementColliders::OnDisable() {
  LunchBox::s_OnStateChanged_event.Remove(this, &InsideBoxPlacementColliders::OnLunchBoxState);
}

void InsideBoxPlacementColliders::Start() { DisableAllPlacements(); }

void InsideBoxPlacementColliders::OnLunchBoxState(LunchBoxState state) {
  if (state == LunchBoxState::Opened) StartCoroutine(EnablePlacements());
}

void InsideBoxPlacementColliders::DisableAllPlacements() {
  for (const SIPLayer& layer : itemLayers)
    for (const engine::Ref<PlacementCollider>& target : layer.PlacementColliders) SetTargetActive(target, false);
}

// Null and repeated items are ignored, so an item is listed and moved under the holder once.
void InsideBoxPlacementColliders::AddPlacedItems(SpecialItem* item) {
  if (item == nullptr) return;
  const bool listed = std::any_of(placedItems.begin(), placedItems.end(),
                                  [item](const engine::Ref<SpecialItem>& placed) { return placed.Get() == item; });
  if (listed) return;
  placedItems.emplace_back(item);
  if (specialItemsHolder) item->GetTransform()->SetParent(specialItemsHolder.Get(), true);
}

engine::Routine InsideBoxPlacementColliders::EnablePlacements() {
  s_EnablePlacementStarted_event.Invoke();
  // currentIndex is not rewound here. If the box reports Opened again after the last layer, the
  // start event fires but no layer is replayed.
  while (currentIndex < static_cast<int>(itemLayers.size())) {
    // The layer is looked up again after every wait: the list may be edited while the routine
    // sleeps, and a reference into it would not survive that.
    for (const engine::Ref<PlacementCollider>& target : itemLayers[currentIndex].PlacementColliders)
      SetTargetActive(target, true);
    const int targetCount = static_cast<int>(itemLayers[currentIndex].PlacementColliders.size());
    // Targets are waited for in their authored order: one filled early stays shown until every
    // target before it is filled too.
    for (int i = 0; i < targetCount; ++i) {
      co_await engine::Until([this] {
        const auto& targets = itemLayers[currentIndex].PlacementColliders;
        const PlacementCollider* target = targets[tempPlacementColliderIndex].Get();
        // A target that is gone can never be filled; it counts as done rather than holding the box.
        return target == nullptr || target->State() == PlacementColliderState::ItemPlaced;
      });
      SetTargetActive(itemLayers[currentIndex].PlacementColliders[tempPlacementColliderIndex], false);
      ++tempPlacementColliderIndex;
    }
    itemLayers[currentIndex].ChangeLayerState(SIPLayerState::LayerCompleted);
    s_layerCompleted_event.Invoke();
    co_await engine::Until([this] { return itemLayers[currentIndex].State == SIPLayerState::LayerCompleted; });

    ++currentIndex;
    // The target index counts within one layer and has to return to 0 before the next layer's
    // first wait uses it.
    tempPlacementColliderIndex = 0;
    AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
    // currentIndex has just been raised, so it equals the number of layers completed. If
    // kLayersPerInterstitial were 2, the second and fourth layers would bring an ad.
    if (ads->ShowInterAds && currentIndex % kLayersPerInterstitial == 0) {
      ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted(kInterstitialDelay, kInterstitialPlacement,
                                                               [] { SetHalt(GameHaltState::UnHaltTheGame); }));
    } else {
      SetHalt(GameHaltState::UnHaltTheGame);
    }
    co_await engine::Until([] { return HaltState() == GameHaltState::UnHaltTheGame; });

    // Clearing the shared state re-arms the gate; otherwise the wait after the next layer would
    // pass while its ad was still running.
    SetHalt(GameHaltState::none);
    // Checked after the gate, so an ad due on the last layer comes before the completion event and
    // effect.
    if (currentIndex == static_cast<int>(itemLayers.size())) {
      s_AllPlacementsCompleted_event.Invoke();
      if (placementsCompleted_FB) placementsCompleted_FB->Play();
    }
  }
}

}  // namespace game
