#pragma once
// One compartment's record of the grid spots filled during a stroke; on release it checks whether
// the stroke completed a row or a column of the compartment and, if so, raises a praise word.
#include "engine/core/Engine.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class FoodItem;

class BoxSlot : public engine::Behaviour {
 public:
  static inline engine::Event<const std::string&> s_Perfection_event;
  static inline int s_TextsIndexValue = 0;
  static constexpr float kResetDelay = 0.5f;
  static constexpr std::array<const char*, 13> kPraiseWords{
      "Perfect", "Awesome",    "Wow",       "Yeah",      "Nice",  "Good",    "Wonderful",
      "Splindid", "Magnificent", "Impressive", "Excellent", "Superb", "Glorious"};

  // Scene data: the cells of a full row (along x) and of a full column (along z).
  int horizontalCount = 0;
  int verticalCount = 0;
  // Positions are compared in cells of this size: a row is the spots whose z, in cells, rounds
  // to the same integer.
  float cellSize = 1.0f;

  std::vector<std::string> texts;
  std::vector<FoodItem*> placedFoodItems;
  std::vector<engine::Vector3> placedPositions;
  std::vector<engine::Vector3> horiPositions;
  std::vector<engine::Vector3> vertiPositions;
  bool isRayhitting = false;
  bool isPerfectionHorizontal = false;
  bool isPerfectionVertical = false;

  void OnFoodAdded(FoodItem* food);
  void ResetOnRelease();
  void OnFoodPlacedPosition(engine::Vector3 position);
  void CheckAndPlayPerfection();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ClearAfterRelease();
  bool InsideCompartment(engine::Vector3 position) const;
  // Collects into `line` the positions sharing the first one's row (axis 2) or column (axis 0)
  // and reports whether it holds exactly `count`.
  bool CollectLine(int axis, int count, std::vector<engine::Vector3>& line);
  void Praise();

  bool spawnedSinceRelease_ = false;

  static inline engine::StaticReset s_reset{[] { s_TextsIndexValue = 0; }};
};

}  // namespace game
