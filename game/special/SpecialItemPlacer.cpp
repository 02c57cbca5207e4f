/*
 * Moves one carried item and two lists of gliding ones. AddItem takes an item and PickupItem draws
 * it to the placer; it then leaves through ReleasePickedItem into rejectedItems, or through
 * AddPlacingItems into placingItems, and Update advances both lists. m_Item is the carried item,
 * m_MovableItem is set only while it is still approaching, and m_PickedItems is filled once it has
 * arrived, so the three must be reset together whenever the item leaves.
 */
#include "game/special/SpecialItemPlacer.h"

#include "engine/facilities/Feedback.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/PlayerInput.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItem.h"

#include <algorithm>

namespace game {
namespace {

void Play(const engine::Ref<engine::Feedback>& feedback) {
  if (feedback) feedback->Play();
}

bool Contains(const std::vector<engine::Ref<SpecialItem>>& items, const SpecialItem* item) {
  return std::any_of(items.begin(), items.end(), [item](const engine::Ref<SpecialItem>& listed) { return listed.Get() == item; });
}

}  // namespace

SpecialItem* SpecialItemPlacer::PickedItem() const { return m_Item.Get(); }

void SpecialItemPlacer::OnEnable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &SpecialItemPlacer::PickupItem);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &SpecialItemPlacer::ReleasePickedItem);
  // A release therefore advances the placing glides by one step in addition to the one Update
  // makes.
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &SpecialItemPlacer::PlaceItems);
  LunchBox::s_OnLunchBoxCompleted_event.Add(this, &SpecialItemPlacer::OnLunchBoxCompleted);
}

void SpecialItemPlacer::OnDisable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &SpecialItemPlacer::PickupItem);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &SpecialItemPlacer::ReleasePickedItem);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &SpecialItemPlacer::PlaceItems);
  LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &SpecialItemPlacer::OnLunchBoxCompleted);
}

void SpecialItemPlacer::Start() { ChangeState(SpecialItemPlacerState::NoItem); }

void SpecialItemPlacer::Update() {
  RepostionItems();
  PlaceItems();
}

// Entering the current state again does nothing, so the feedback and event fire once per pick-up.
// State is stored before the event, so listeners already see PickedItem.
void SpecialItemPlacer::ChangeState(SpecialItemPlacerState state) {
  if (m_State == state) return;
  m_State = state;
  switch (state) {
    case SpecialItemPlacerState::PickedItem:
      UpdateThreeDDottedAim(whiteColor);
      EnableThreeDDottedAim();
      Play(siPicked_FB);
      s_SpecialItemPicked_event.Invoke();
      break;
    case SpecialItemPlacerState::NoItem:
      DisableThreeDDottedAim();
      UpdateThreeDDottedAim(whiteColor);
      break;
    case SpecialItemPlacerState::PlacedItem:
      DisableThreeDDottedAim();
      break;
    default:
      break;
  }
}

// Ignored while another item is carried. The placer's own state is left to the caller, which must
// switch to PickedItem afterwards; doing it in that order lets listeners of the pick event find
// the item through PickedItem().
void SpecialItemPlacer::AddItem(SpecialItem* item) {
  if (item == nullptr || m_Item) return;
  m_Item = item;
  m_MovableItem = item;
  m_PickedItems.clear();
  item->GetTransform()->SetParent(GetTransform(), true);
  item->ChangeState(SpecialItemState::Picked);
}

void SpecialItemPlacer::PickupItem() {
  SpecialItem* item = m_MovableItem.Get();
  if (item == nullptr || !m_PickedItems.empty()) return;
  engine::Transform* carried = item->GetTransform();
  const engine::Vector3 target = GetTransform()->GetPosition();
  // The fraction is of the remaining distance: 10 at a 0.02 s frame covers a fifth of it. The
  // clamp stops a long frame, such as 0.2 s giving 2, from overshooting.
  const float fraction = engine::Mathf::Clamp(m_PickLerpDuration * engine::Time::DeltaTime(), 0.0f, 1.0f);
  carried->SetPosition(engine::Lerp(carried->GetPosition(), target, fraction));
  // Steps that are fractions of what remains only approach the placer, so the item is snapped once
  // it is close. From then on it travels as the placer's child, and clearing m_MovableItem ends
  // this glide.
  if (glm::distance(carried->GetPosition(), target) < m_PickStopDist) {
    carried->SetPosition(target);
    m_PickedItems.emplace_back(item);
    m_MovableItem = nullptr;
  }
}

// An item already gliding is not added twice. The carried item becomes Placed here, at the start
// of its glide, so the Placed change at the end of PlaceItems finds nothing left to do for it. Its
// target must be bound beforehand, since PlaceItems drops items without one.
void SpecialItemPlacer::AddPlacingItems(SpecialItem* item) {
  if (item == nullptr || Contains(placingItems, item)) return;
  placingItems.emplace_back(item);
  if (SpecialItem* carried = m_Item.Get()) {
    carried->ChangeState(SpecialItemState::Placed);
    // Detached so that the glide is not dragged along when the placer follows the finger to the
    // next item.
    carried->GetTransform()->SetParent(nullptr, true);
  }
  m_Item = nullptr;
  m_MovableItem = nullptr;
  m_PickedItems.clear();
  Play(siPlaced_FB);
  ChangeState(SpecialItemPlacerState::NoItem);
}

void SpecialItemPlacer::ReleasePickedItem() {
  SpecialItem* item = m_Item.Get();
  if (item == nullptr || item->State() == SpecialItemState::Placing) return;
  // Unpicked also puts the item back under its tray parent, so this comes before the glide home
  // starts.
  item->ChangeState(SpecialItemState::Unpicked);
  rejectedItems.emplace_back(item);
  m_Item = nullptr;
  m_MovableItem = nullptr;
  m_PickedItems.clear();
  ChangeState(SpecialItemPlacerState::NoItem);
}

// Both glides walk their list by index while removing, so the entry after a removed one waits a
// frame; items are never many enough for it to show.
void SpecialItemPlacer::RepostionItems() {
  const float dt = engine::Time::DeltaTime();
  for (std::size_t i = 0; i < rejectedItems.size(); ++i) {
    SpecialItem* item = rejectedItems[i].Get();
    if (item == nullptr) {
      rejectedItems.erase(rejectedItems.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::Transform* t = item->GetTransform();
    t->SetPosition(engine::Lerp(t->GetPosition(), item->unpickedStartPosition,
                                engine::Mathf::Clamp(m_ReplaceLerpDuration * dt, 0.0f, 1.0f)));
    t->SetRotation(engine::Slerp(t->GetRotation(), item->unpickedStartRotation, m_ReplaceLerpDuration * dt));
    // Without the snap the item would keep approaching its tray pose and stay in the list; within
    // m_ReplaceStopDist it takes the exact pose and leaves.
    if (glm::distance(t->GetPosition(), item->unpickedStartPosition) < m_ReplaceStopDist) {
      t->SetPosition(item->unpickedStartPosition);
      t->SetRotation(item->unpickedStartRotation);
      rejectedItems.erase(rejectedItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void SpecialItemPlacer::PlaceItems() {
  const float dt = engine::Time::DeltaTime();
  for (std::size_t i = 0; i < placingItems.size(); ++i) {
    SpecialItem* item = placingItems[i].Get();
    PlacementCollider* target = item ? item->GetPlacementCollider() : nullptr;
    if (item == nullptr || target == nullptr) {
      placingItems.erase(placingItems.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::Transform* t = item->GetTransform();
    const engine::Transform* goal = target->GetTransform();
    // One velocity for every gliding item: items placed in quick succession pull on each other's
    // approach, which reads as one motion.
    const engine::Vector3 from = t->GetPosition();
    engine::Vector3 next = engine::SmoothDamp(from, goal->GetPosition(), velocityRef, m_PlacingDampTime, dt);
    const float left = glm::distance(from, goal->GetPosition());
    // If the damped step gains less than the minimum, the item moves straight towards the goal
    // instead. With speed 1 and a 0.02 s frame the minimum is 0.02: from 0.5 away it goes 0.02 /
    // 0.5, or 4%, of the way, leaving 0.48. At 0.02 or less it lands on the goal, which also keeps
    // a zero distance out of the division.
    if (glm::distance(next, goal->GetPosition()) > left - m_PlacingMinSpeed * dt) {
      next = left <= m_PlacingMinSpeed * dt ? goal->GetPosition()
                                            : from + (goal->GetPosition() - from) * (m_PlacingMinSpeed * dt / left);
    }
    t->SetPosition(next);
    t->SetRotation(engine::Slerp(t->GetRotation(), goal->GetRotation(), m_PlacingRotationLerp * dt));
    // Repeated in every frame of the glide; the target ignores a state it already has.
    target->ChangeState(PlacementColliderState::ItemPlaced);
    if (glm::distance(t->GetPosition(), goal->GetPosition()) < m_PlacingStopDist) {
      t->SetPosition(goal->GetPosition());
      t->SetRotation(goal->GetRotation());
      item->ChangeState(SpecialItemState::Placed);
      // The box hears of the item only on arrival, later than the target's own change to
      // ItemPlaced, and a target outside any box simply has nobody to tell.
      if (auto* box = target->GetComponentInParent<InsideBoxPlacementColliders>()) box->AddPlacedItems(item);
      placingItems.erase(placingItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void SpecialItemPlacer::UpdateThreeDDottedAim(engine::Color color) {
  // The colour goes through the renderer's own override: the aim's material stays shared.
  if (ThreeDDottedAim_MR) ThreeDDottedAim_MR->SetPropertyColor(s_Color, color);
  if (sprite_RR) sprite_RR->SetColor(color);
}

void SpecialItemPlacer::SetAimShown(bool shown) {
  if (ThreeDDottedAim_MR) ThreeDDottedAim_MR->GetGameObject()->SetActive(shown);
  if (sprite_RR) sprite_RR->GetGameObject()->SetActive(shown);
}

void SpecialItemPlacer::EnableThreeDDottedAim() { SetAimShown(true); }

void SpecialItemPlacer::DisableThreeDDottedAim() { SetAimShown(false); }

// Hides items still on their way when the box completes. They stay in placingItems, so Update goes
// on moving them and still hands them to the box.
void SpecialItemPlacer::OnLunchBoxCompleted() {
  for (const engine::Ref<SpecialItem>& item : placingItems)
    if (item) item->GetGameObject()->SetActive(false);
}

}  // namespace game
