/*
 * Flags foods that rest in the trigger volume and shows or hides the overflow display to match.
 * Trigger contacts and the box's removal event edit one list of foods, then start a delayed check.
 * That check reads the list as it stands when the delay ends, so the display follows the final
 * state and not each contact.
 */
#include "game/placement/OverFlowCollider.h"

#include "engine/facilities/Feedback.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/TagsAndLayers.h"

#include <algorithm>

namespace game {
namespace {
constexpr float kEnterDelay = 0.25f;
constexpr float kExitDelay = 0.125f;
constexpr float kRemovedDelay = 0.1f;
// Faster than this a food is still falling or tumbling, not resting.
constexpr float kRestingSpeed = 0.3f;

// A food without a rigidbody, or with a kinematic one, counts as resting whatever its velocity
// reads.
bool StillMoving(const FoodItem& food) {
  const engine::Rigidbody* body = food.GetComponent<engine::Rigidbody>();
  return body != nullptr && !body->IsKinematic() && glm::length(body->GetVelocity()) > kRestingSpeed;
}
}  // namespace

void OverFlowCollider::Start() { meshRenderer_ = GetComponent<engine::MeshRenderer>(); }

void OverFlowCollider::OnEnable() {
  LunchBox::s_FoodItemRemoved_event.Add(this, &OverFlowCollider::RemoveItems);
}

void OverFlowCollider::OnDisable() {
  LunchBox::s_FoodItemRemoved_event.Remove(this, &OverFlowCollider::RemoveItems);
  calledOnce = false;
}

bool OverFlowCollider::Lists(const FoodItem* food) const {
  return std::any_of(m_OverFlowedItems.begin(), m_OverFlowedItems.end(),
                     [food](const engine::Ref<FoodItem>& f) { return f.Get() == food; });
}

// Entries whose food is gone are dropped in the same pass.
void OverFlowCollider::Unlist(const FoodItem* food) {
  std::erase_if(m_OverFlowedItems, [food](const engine::Ref<FoodItem>& f) { return !f || f.Get() == food; });
}

void OverFlowCollider::OnTriggerStay(engine::Collider& other) {
  if (other.GetGameObject()->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::FoodItem)) return;
  FoodItem* food = other.GetGameObject()->GetComponentInParent<FoodItem>();
  // A food still falling through the volume is not flagged; one that comes to rest in it is. Being
  // Placed is not enough: a food is Placed as it is let go above the box and falls for a while after.
  if (food == nullptr || food->State() != FoodItemState::Placed || Lists(food) || StillMoving(*food)) return;
  // Stay callbacks repeat while the food lies here; being listed makes the later ones return
  // early, so one stay starts one check.
  m_OverFlowedItems.emplace_back(food);
  StartCoroutine(EnableRedHighlight(kEnterDelay));
}

void OverFlowCollider::OnTriggerExit(engine::Collider& other) {
  FoodItem* food = other.GetGameObject()->GetComponentInParent<FoodItem>();
  if (food == nullptr || !Lists(food)) return;
  Unlist(food);
  StartCoroutine(EnableRedHighlight(kExitDelay));
}

void OverFlowCollider::RemoveItems(FoodItem* foodItem) {
  if (!Lists(foodItem)) return;
  Unlist(foodItem);
  // While other foods remain listed the display is already right, and another check would replay
  // the feedback.
  if (m_OverFlowedItems.empty()) StartCoroutine(EnableRedHighlight(kRemovedDelay));
}

// A food listed at 0 s that leaves at 0.1 s is checked at 0.225 s and 0.25 s; both checks find it
// unlisted, so it alone never lights the volume.
engine::Routine OverFlowCollider::EnableRedHighlight(float delay) {
  co_await engine::Seconds(delay);
  Evaluate();
}

void OverFlowCollider::Evaluate() {
  calledOnce = false;
  // Foods destroyed during the delay must not count as overflow.
  std::erase_if(m_OverFlowedItems, [](const engine::Ref<FoodItem>& f) { return !f; });
  if (!meshRenderer_) meshRenderer_ = GetComponent<engine::MeshRenderer>();
  const bool overflowing = !m_OverFlowedItems.empty();
  if (engine::MeshRenderer* renderer = meshRenderer_.Get()) renderer->SetEnabled(overflowing);
  if (engine::GameObject* message = overflowText_Gobj.Get()) message->SetActive(overflowing);
  FoodOverflow_ = overflowing;
  if (!overflowing) return;
  if (engine::Feedback* feedback = overflow_FB.Get()) feedback->Play();
  calledOnce = true;
  s_Overflowing_event.Invoke();
}

}  // namespace game
