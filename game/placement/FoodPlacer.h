#pragma once
// Turns a placement request into a real food in the box: remembers the selected tray set, spawns
// a copy of its food on a grid spot or a free floor point, takes a display copy off the set for
// each spawn, raises the spawn sound's pitch through one stroke, and owns the undo and reload
// buttons, the level label shown on a finished box and the praise word.
#include "engine/core/Engine.h"
#include "game/placement/FoodPlacerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Feedback;
class Text;
}  // namespace engine

namespace game {

class FoodItem;
class FoodItemSet;
class Placement;
enum class MiniLevelState : std::int32_t;
enum class MiniLevelType : std::int32_t;
enum class LunchBoxState : std::int32_t;
enum class CoinManagerState : std::int32_t;
enum class LunchBoxStackedState : std::int32_t;

class FoodPlacer : public engine::Behaviour {
 public:
  static inline engine::Event<FoodItem*> s_SelectedFoodItem_event;
  static inline engine::Event<FoodItem*> s_FoodItemSpawned_event;
  static inline engine::Event<engine::Vector3> s_FoodSpwanedPoint_event;
  static inline engine::Event<> s_UndoButtonClicked_event;
  static inline engine::Event<> s_ReloadButtonClicked_event;

  // Undo presses since the last undo interstitial; kept for the whole run of the game.
  static inline int adCount = 0;

  // Scene data.
  std::vector<FoodPlacerData> foodPlacerData;
  engine::Ref<engine::GameObject> undoUIGobj;
  engine::Ref<engine::GameObject> reloadUIGobj;
  engine::Ref<engine::GameObject> handParentUIGobj;  // carried; not used
  engine::Ref<engine::GameObject> progressionIndicationGobj;
  engine::Ref<engine::Text> progressionIndicationText;
  engine::Ref<engine::Feedback> foodItemSpawned_FB;
  engine::Ref<engine::Feedback> perfection_FB;
  engine::Ref<engine::Text> perfection_text;
  float minAudioPitch = 0.5f;
  float maxAudioPitch = 3.0f;
  float pitchIncrementPerSpawn = 0.125f;

  void Set_Selected_FoodItemSet(FoodItemSet* foodItemSet);
  void UnSet_Selected_FoodItemSet(FoodItemSet* foodItemSet);
  void SpawnAndPlace(engine::Vector3 position, engine::Quaternion placeRot);
  void SpawnAndPlace(Placement* placement, engine::Quaternion placeRot);

  // Bound to the undo and reload buttons.
  void UndoButtonClicked();
  void ReloadButtonclicked();
  void Undo();
  void Reload();

  void IncrementAudioPitch();
  void ResetAudioPitch();
  void EnableProgressionIndication();
  void DisableProgressionIndication();
  void DisableProgressionIndication(CoinManagerState state);
  void PlayerPerfectionFB(const std::string& pfText);
  void OnMiniLvlState(MiniLevelState state, MiniLevelType type);
  void OnLunchBoxState(LunchBoxState state);
  void OnInitialFoodItemPlaced(FoodItem* foodItem);
  void OnLBStackedState(LunchBoxStackedState state);

  FoodItemSet* Selected_FoodItemSet() const;
  bool CanSpawn() const { return canSpawn; }
  float CurrentAudioPitch() const { return currentAudioPitch; }
  MiniLevelType CurrentLevelType() const { return currentLevelType; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // The spawn steps the grid and the free spawns share; returns the food (null when no row).
  FoodItem* Spawn(engine::Vector3 position, engine::Quaternion rotation, Placement* placement);
  const FoodPlacerData* FindCatalogueRow() const;
  void SetSpawnPitch(float pitch);
  void SetButtonsActive(bool active);
  void BindButtons(bool bind);
  // Raises `event` now, or behind the ad pacing's interstitial break point `placement`.
  void TakeEffectBehindBreakPoint(engine::Event<>& event, const char* placement);
  engine::Routine RaiseSelectionAgain(engine::Ref<FoodItem> food);
  engine::Routine SpawnGuard();

  engine::Ref<FoodItemSet> Selected_FoodItemSet_;
  bool canSpawn = true;
  float currentAudioPitch = 0.5f;
  MiniLevelType currentLevelType{};

  static inline engine::StaticReset s_reset{[] { adCount = 0; }};
};

}  // namespace game
