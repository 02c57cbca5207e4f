#pragma once
// The eyes of food placement: rays from the cameras through the pointer tell the rest of the game
// what the finger is over. Scrolls the tray and selects a set through the tray camera, reports
// the box-floor point and the anchor point under the finger, names the compartment under it, pops
// a popper and picks a stacked box's layer. Keeps a hand icon on the pointer. Places nothing.
#include "engine/core/Engine.h"
#include "engine/math/Ray.h"

#include <vector>

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

class FoodItem;
class FoodItemSet;
class PerfectionChecker;
class PlacementPoint;

class FoodPlacerRaycast : public engine::Behaviour {
 public:
  using LunchBoxInsideGroundHit = engine::Event<engine::Vector3>;
  using FoodItemSetSelected = engine::Event<FoodItemSet*>;

  static inline LunchBoxInsideGroundHit s_OnLunchBoxInsideGround_Hit_event;
  static inline FoodItemSetSelected s_OnFoodItemSet_Selected_event;
  static inline FoodItemSetSelected s_OnFoodItemSet_UnSelected_event;  // never raised
  static inline engine::Event<engine::Vector3> s_OnPlacementPoint_Pos_event;
  static inline engine::Event<PlacementPoint*> s_OnPlacementPoint_hit_event;
  static inline engine::Event<FoodItem*> s_FoodItem_Hit_event;
  static inline engine::Event<> s_ScrollStarted_event;

  // Scene data; the masks default to the layers they are expected to hold.
  float m_RayDistance = 15.0f;
  int m_LunchBox_layer = 0;
  int m_ThreeDScrollBar_layer = 0;
  int m_PlacementPoint_layer = 0;
  int m_PerfectionChecker_layer = 0;
  int m_FoodItem_layer = 0;
  int m_FoodItemSet_layer = 0;
  engine::Ref<engine::GameObject> handImage;
  float m_ScrollOffset = 0.125f;
  float m_ScroolSpeed = 12.5f;

  void Raycast_ToPlaceFoodItems();
  void Raycast_ToSelectFoodItemSet();
  void InitialScrollTap();
  void Raycast_ToScrollThreeDScrollBar(float mouseX);
  void ClearScrollPos();
  void Raycast_PlacementPoints();
  void Raycast_PerfectionChecker();
  void Raycast_FoodItems();
  void Raycast_PoperPop();
  void Raycast_ToControlStackedLunchBox();
  // An entry point a scene may bind to a lid tap; nothing in the game calls it.
  void Raycast_ToControlLunchBox();
  void SetScrollBarCam(engine::Camera* camera);
  engine::Vector3 GetWorldSnapPos() const;

  engine::Camera* ScrollBarCam() const;
  PerfectionChecker* PerfectionCheckerRef() const;
  const std::vector<engine::Vector3>& ScrollPositions() const { return m_ScrollPos; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Nearest hit through the pointer from `camera`, or null.
  engine::Collider* CastFrom(engine::Camera* camera, int layerMask, engine::Vector3* point = nullptr) const;
  engine::Collider* CastFromMain(int layerMask, engine::Vector3* point = nullptr) const;

  engine::Ref<engine::Camera> ScrollBarCam_;
  engine::Ref<PerfectionChecker> perfectionChecker_ref;
  std::vector<engine::Vector3> m_ScrollPos;
};

}  // namespace game
