#pragma once
// Carries special items for the player: picks up the item under the finger, follows the finger,
// sends a released item gliding back to the tray, and glides an item into a target of its own
// layer code, where the box takes it. Several items may glide at once; one is carried at a time.
#include "engine/core/Engine.h"

#include <cstdint>
#include <vector>

namespace engine {
class Feedback;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpecialItem;

enum class SpecialItemPlacerState : std::int32_t { none = 0, NoItem = 1, PickedItem = 2, PlacedItem = 3 };

class SpecialItemPlacer : public engine::Behaviour {
 public:
  static inline engine::Event<> s_SpecialItemPicked_event;
  static constexpr const char* s_Color = "_Color";

  float m_PickLerpDuration = 10.0f;
  float m_PickStopDist = 0.25f;
  float m_ReplaceLerpDuration = 7.5f;
  float m_ReplaceStopDist = 0.125f;
  float m_PlacingDampTime = 0.2f;
  float m_PlacingRotationLerp = 5.0f;
  float m_PlacingStopDist = 0.1f;
  // The slowest an item glides into its target. Items gliding at once pull on each other through
  // the one velocity they share, and could otherwise hover short of their targets for good.
  float m_PlacingMinSpeed = 1.0f;
  engine::Color greenColor{0.35f, 0.85f, 0.45f, 1.0f};
  engine::Color redColor{0.95f, 0.3f, 0.3f, 1.0f};
  engine::Color whiteColor = engine::Color::White();
  engine::Ref<engine::MeshRenderer> ThreeDDottedAim_MR;
  engine::Ref<engine::SpriteRenderer> sprite_RR;
  engine::Ref<engine::Feedback> siPicked_FB;
  engine::Ref<engine::Feedback> siPlaced_FB;

  SpecialItemPlacerState State() const { return m_State; }
  SpecialItem* PickedItem() const;
  engine::Vector3 VelocityRef() const { return velocityRef; }
  const std::vector<engine::Ref<SpecialItem>>& PlacingItems() const { return placingItems; }
  const std::vector<engine::Ref<SpecialItem>>& RejectedItems() const { return rejectedItems; }
  // Whether the carried item has reached the placer and now travels with it.
  bool CarriedItemArrived() const { return !m_PickedItems.empty(); }

  void ChangeState(SpecialItemPlacerState state);
  void AddItem(SpecialItem* item);
  void AddPlacingItems(SpecialItem* item);
  void PickupItem();
  void ReleasePickedItem();
  void PlaceItems();
  void UpdateThreeDDottedAim(engine::Color color);
  void EnableThreeDDottedAim();
  void DisableThreeDDottedAim();
  void OnLunchBoxCompleted();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void RepostionItems();
  void SetAimShown(bool shown);

  SpecialItemPlacerState m_State = SpecialItemPlacerState::none;
  engine::Ref<SpecialItem> m_Item;
  engine::Ref<SpecialItem> m_MovableItem;
  std::vector<engine::Ref<SpecialItem>> m_PickedItems;
  std::vector<engine::Ref<SpecialItem>> rejectedItems;
  std::vector<engine::Ref<SpecialItem>> placingItems;
  engine::Vector3 velocityRef{0.0f};
};

}  // namespace game
