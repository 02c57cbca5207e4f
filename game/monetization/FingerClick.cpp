/*
 * Start puts the finger at pose 0 and turns the distances between the poses into speeds. Update
 * then moves point and scale toward the current target and swaps targets on arrival, which gives
 * an endless back and forth. Unscaled time keeps it moving while game time is stopped.
 */
#include "game/monetization/FingerClick.h"

#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace game::HongbaoStarter {

namespace {

engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxDelta) {
  const engine::Vector2 toTarget = target - current;
  const float distance = glm::length(toTarget);
  // A step that would reach or pass the target ends on it: with 3 units left and a step of 5, the
  // result is the target itself.
  if (distance <= maxDelta || distance == 0.0f) return target;
  return current + toTarget / distance * maxDelta;
}

}  // namespace

void FingerClick::Start() {
  Pose(point0, scale0);
  towardPose1_ = true;
  // Position and scale each take one stroke to cover, so they arrive together.
  const float seconds = clickSpeed > 0.0f ? clickSpeed : 0.5f;
  // Points 100 units apart with a clickSpeed of 0.5 give 200 units per second. A clickSpeed of
  // zero or less counts as 0.5, which avoids a division by zero.
  pointSpeed_ = glm::length(point1 - point0) / seconds;
  scaleSpeed_ = glm::length(scale1 - scale0) / seconds;
}

void FingerClick::Update() {
  if (!fingerPoint) return;
  const engine::Vector2 targetPoint = towardPose1_ ? point1 : point0;
  const engine::Vector2 targetScale = towardPose1_ ? scale1 : scale0;
  const float dt = engine::Time::UnscaledDeltaTime();
  const engine::Vector2 point = MoveTowards(fingerPoint->GetAnchoredPosition(), targetPoint, pointSpeed_ * dt);
  const engine::Vector3 current = fingerPoint->GetTransform()->GetLocalScale();
  const engine::Vector2 scale = MoveTowards({current.x, current.y}, targetScale, scaleSpeed_ * dt);
  // Both values must have arrived before the finger turns. Setting the exact pose then keeps
  // rounding errors from adding up over the strokes.
  if (glm::length(targetPoint - point) < kArrived && glm::length(targetScale - scale) < kArrived) {
    Pose(targetPoint, targetScale);
    towardPose1_ = !towardPose1_;
  } else {
    Pose(point, scale);
  }
}

void FingerClick::Pose(engine::Vector2 point, engine::Vector2 scale) {
  if (!fingerPoint) return;
  fingerPoint->SetAnchoredPosition(point);
  fingerPoint->GetTransform()->SetLocalScale({scale.x, scale.y, 1.0f});
}

}  // namespace game::HongbaoStarter
