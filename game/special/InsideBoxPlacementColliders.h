#pragma once
// The layers of targets inside a special box. Once the lid is open it switches on the current
// layer's targets, waits for them in their authored order, announces each finished layer, paces an
// interstitial after every third, and finally announces that every placement is complete, which
// finishes the box.
#include "engine/core/Engine.h"
#include "game/special/SIPLayer.h"

#include <string>
#include <vector>

namespace engine {
class Feedback;
}

namespace game {

class SpecialItem;
enum class LunchBoxState : std::int32_t;

class InsideBoxPlacementColliders : public engine::Behaviour {
 public:
  static inline engine::Event<> s_EnablePlacementStarted_event;
  static inline engine::Event<> s_layerCompleted_event;
  static inline engine::Event<> s_AllPlacementsCompleted_event;
  static inline engine::Event<> s_NewPlacementEnable_event;  // declared for listeners; never raised

  static constexpr const char* kInterstitialPlacement = "threeItemsFinished";
  static constexpr float kInterstitialDelay = 0.75f;
  static constexpr int kLayersPerInterstitial = 3;

  // Scene data.
  std::string Description;
  std::vector<SIPLayer> itemLayers;  // bottom first
  engine::Ref<engine::Transform> specialItemsHolder;
  engine::Ref<engine::Feedback> placementsCompleted_FB;

  int CurrentIndex() const { return currentIndex; }
  int TempPlacementColliderIndex() const { return tempPlacementColliderIndex; }
  const std::vector<engine::Ref<SpecialItem>>& PlacedItems() const { return placedItems; }

  void DisableAllPlacements();
  void AddPlacedItems(SpecialItem* item);
  void OnLunchBoxState(LunchBoxState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine EnablePlacements();

  int currentIndex = 0;
  int tempPlacementColliderIndex = 0;
  std::vector<engine::Ref<SpecialItem>> placedItems;
};

}  // namespace game
