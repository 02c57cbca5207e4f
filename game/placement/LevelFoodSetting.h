#pragma once
// The foods one mini level offers: the tray sets below this object. Keeps track of which sets are
// used up, points the player at the tray, paces interstitials at emptied-set milestones and
// announces when every set is empty, which closes the box.
#include "engine/core/Engine.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class FoodItem;
class FoodItemSet;
enum class LunchBoxState : std::int32_t;
enum class LunchBoxStackedState : std::int32_t;

class LevelFoodSetting : public engine::Behaviour {
 public:
  static inline engine::Event<> s_FoodSetsEmpty_event;
  static inline engine::Event<engine::Camera*> s_SendScrollBarCam_event;

  // Scene references.
  engine::Ref<engine::GameObject> threeDScrollBar;
  engine::Ref<engine::GameObject> tutorial_SelectGobj;  // may be absent
  engine::Ref<engine::GameObject> tutorial_ScrollGobj;
  engine::Ref<engine::Camera> scrollBarCam;
  engine::Ref<engine::GameObject> confettiParticles;  // carried; not used
  bool IsStacked_LFS = false;
  int maxScrollTutShow = 2;  // carried; not read

  void AddFoodItemsSetsToList();
  void CheckForEmptySets(FoodItem* foodItem);
  void ResetEmptyList();
  void ResetEmptyList(FoodItem* foodItem);
  void EnableSelectTutorial();
  void DisableSelectTutorial(FoodItem* foodItem);
  void EnableScrollTutorial();
  void DisableScrollTutorial();
  void DisableScrollTutorial(FoodItem* foodItem);
  void OnLunchBoxStateChanged(LunchBoxState state);
  void OnLBStackedState(LunchBoxStackedState state);
  void OnLBStackedState_ForTutorial(LunchBoxStackedState state);

  const std::vector<FoodItemSet*>& FoodItemSets() const { return foodItemSets; }
  const std::vector<FoodItemSet*>& EmptySets() const { return emptySets; }
  int ScrollTutCount() const { return scroolTutCount; }
  bool AdPlayCheck() const { return adPlayCheck; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Every set found empty still is: a food that went back to its tray refills its set.
  bool AllEmpty() const;
  void Finish();
  void RequestMilestoneInterstitial(const char* placement);
  engine::Routine ShowScrollHintAfterDelay();
  engine::Routine RecheckAndRaiseSetsEmpty();

  std::vector<FoodItemSet*> foodItemSets;
  std::vector<FoodItemSet*> emptySets;
  int scroolTutCount = 0;
  bool adPlayCheck = false;
};

}  // namespace game
