/*
 * Raises another canvas's sorting order on enable and restores it on disable, with a flag pairing
 * the two.
 */
#include "game/ui/CanvasLift.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace game {

void CanvasLift::OnEnable() {
  const engine::Canvas* own = GetComponentInParent<engine::Canvas>();
  engine::Canvas* other = lifted.Get();
  if (!own || !other) return;
  restoreOrder_ = other->GetSortingOrder();
  // With own order 5, a canvas at 3 rises to 6, while one at 10 stays.
  other->SetSortingOrder(std::max(restoreOrder_, own->GetSortingOrder() + 1));
  lifting_ = true;
}

void CanvasLift::OnDisable() {
  if (!lifting_) return;
  lifting_ = false;
  if (engine::Canvas* other = lifted.Get()) other->SetSortingOrder(restoreOrder_);
}

}  // namespace game
