/*
 * Records the grid spots that fall inside one compartment and judges them when the finger lifts.
 * Spawn events fill placedPositions, and the release runs the row check, then the column check,
 * and then starts a delayed clearing. Handlers are added and removed in matching pairs as the slot
 * is enabled and disabled. The praise index is shared by all slots, so the words continue from one
 * slot to the next.
 */
#include "game/placement/BoxSlot.h"

#include "engine/physics/BoxCollider.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/PlayerInput.h"

#include <algorithm>
#include <cmath>

namespace game {

void BoxSlot::Awake() { texts.assign(kPraiseWords.begin(), kPraiseWords.end()); }

void BoxSlot::OnEnable() {
  LunchBox::s_FoodItemAdded_event.Add(this, &BoxSlot::OnFoodAdded);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &BoxSlot::ResetOnRelease);
  FoodPlacer::s_FoodSpwanedPoint_event.Add(this, &BoxSlot::OnFoodPlacedPosition);
}

void BoxSlot::OnDisable() {
  LunchBox::s_FoodItemAdded_event.Remove(this, &BoxSlot::OnFoodAdded);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &BoxSlot::ResetOnRelease);
  FoodPlacer::s_FoodSpwanedPoint_event.Remove(this, &BoxSlot::OnFoodPlacedPosition);
}

void BoxSlot::OnFoodAdded(FoodItem* food) {
  if (!isRayhitting || !food) return;
  if (std::find(placedFoodItems.begin(), placedFoodItems.end(), food) == placedFoodItems.end()) {
    placedFoodItems.push_back(food);
  }
}

bool BoxSlot::InsideCompartment(engine::Vector3 position) const {
  // Every compartment hears every spawn; a slot without a volume counts them all.
  const auto* volume = GetGameObject()->GetComponent<engine::BoxCollider>();
  if (!volume) return true;
  const engine::Vector3 local = GetTransform()->InverseTransformPoint(position) - volume->GetCenter();
  const engine::Vector3 half = volume->GetSize() * 0.5f;
  // Height is ignored: the test is made in the slot's local space on x and z only. A volume 2 wide
  // accepts local x from -1 to 1, edges included.
  return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

void BoxSlot::OnFoodPlacedPosition(engine::Vector3 position) {
  if (!InsideCompartment(position)) return;
  spawnedSinceRelease_ = true;
  // A food stacked on a listed spot adds no second entry, which would upset the exact count in
  // CollectLine.
  if (std::find(placedPositions.begin(), placedPositions.end(), position) == placedPositions.end()) {
    placedPositions.push_back(position);
  }
}

// The stroke is over: judge it while its spots are still listed, then forget them shortly after.
void BoxSlot::ResetOnRelease() {
  CheckAndPlayPerfection();
  // Lowered before the wait begins, so that the coroutine can tell whether a new spot arrived
  // during the delay. If one did, the lists stay until a later release clears them.
  spawnedSinceRelease_ = false;
  StartCoroutine(ClearAfterRelease());
}

engine::Routine BoxSlot::ClearAfterRelease() {
  co_await engine::Seconds(kResetDelay);
  // A stroke begun within the delay (the tap that picked a set is a release too) keeps its spots.
  if (spawnedSinceRelease_) co_return;
  placedPositions.clear();
  horiPositions.clear();
  vertiPositions.clear();
}

bool BoxSlot::CollectLine(int axis, int count, std::vector<engine::Vector3>& line) {
  if (placedPositions.empty()) return false;
  // Halfway values go to the even integer (2.5 gives 2), as std::nearbyint does by default.
  const auto cellOf = [this, axis](const engine::Vector3& p) {
    // With cellSize 0.5 and a first z of 1.1, the cell is 2.2 rounded to 2. A z of 0.9 gives 1.8,
    // also 2, and joins the row; 1.3 gives 2.6, so 3, and is left out. A size of zero or less
    // counts as 1.
    return std::nearbyint(p[axis] / (cellSize > 0.0f ? cellSize : 1.0f));
  };
  const float first = cellOf(placedPositions.front());
  for (const engine::Vector3& position : placedPositions) {
    if (cellOf(position) != first) continue;
    if (std::find(line.begin(), line.end(), position) == line.end()) line.push_back(position);
  }
  // Only the first spot's line is judged, and the match is exact: a line longer than `count` fails
  // as well.
  return static_cast<int>(line.size()) == count;
}

void BoxSlot::Praise() {
  s_Perfection_event.Invoke(texts.empty() ? std::string(kPraiseWords[0]) : texts[s_TextsIndexValue % texts.size()]);
  // Wraps after the last of the 13 words: (12 + 1) % 13 is 0.
  s_TextsIndexValue = (s_TextsIndexValue + 1) % static_cast<int>(kPraiseWords.size());
}

void BoxSlot::CheckAndPlayPerfection() {
  isRayhitting = true;
  isPerfectionHorizontal = CollectLine(2, horizontalCount, horiPositions);
  if (isPerfectionHorizontal) {
    Praise();
    horiPositions.clear();
    // Emptying the list makes the column check below return false, so one release earns at most
    // one praise, and a row wins over a column.
    placedPositions.clear();
  }
  isPerfectionVertical = CollectLine(0, verticalCount, vertiPositions);
  if (isPerfectionVertical) {
    Praise();
    vertiPositions.clear();
    placedPositions.clear();
  }
}

}  // namespace game
