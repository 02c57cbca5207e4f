/*
 * Turns the pointer into game actions: each touch event from PlayerInput runs a ray through the
 * pointer, and what it strikes is announced through a static event or called directly. Tray rays
 * use the camera handed over by LevelFoodSetting, the others the main camera, and both end in
 * CastFrom, where a null result means nothing usable was hit. The tap, drag and release handlers
 * share m_ScrollPos, whose sample count tells a tap from a scroll: the tap stores one sample, the
 * drag may add more, and the release reads the count before clearing it.
 */
#include "game/placement/FoodPlacerRaycast.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/lunchbox/PoperPop.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/PerfectionChecker.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/TagsAndLayers.h"
#include "game/ui/ThreeDScrollBar.h"

namespace game {
namespace {

// Looks only on the collider's own object, not its parents, so a LunchBoxPart must sit beside the
// collider it describes.
LunchBoxPart* PartOf(engine::Collider* collider) {
  return collider ? collider->GetGameObject()->GetComponent<LunchBoxPart>() : nullptr;
}

// False for a null collider too, so a caller that got true may use its hit without another null
// check.
bool IsPart(engine::Collider* collider, LunchBoxParts part) {
  const LunchBoxPart* found = PartOf(collider);
  return found != nullptr && found->Part() == part;
}

}  // namespace

void FoodPlacerRaycast::Awake() {
  // Masks not set by the scene default to the layers they are meant to see.
  auto orDefault = [](int& mask, std::string_view layer) {
    // Zero counts as unset, so a scene cannot switch a ray off by giving it an empty mask.
    if (mask == 0) mask = TagsAndLayers::Mask(layer);
  };
  orDefault(m_LunchBox_layer, TagsAndLayers::LunchBox);
  orDefault(m_ThreeDScrollBar_layer, TagsAndLayers::ThreeDScrollBar);
  orDefault(m_PlacementPoint_layer, TagsAndLayers::PlacementPoint);
  orDefault(m_PerfectionChecker_layer, TagsAndLayers::PerfectionChecker);
  orDefault(m_FoodItem_layer, TagsAndLayers::FoodItem);
  // Sets share the Default layer with whatever else is on it, which is why the selection still has
  // to look for a FoodItemSet on the object it hits.
  orDefault(m_FoodItemSet_layer, TagsAndLayers::Default);
}

// Selection and the clearing of the scroll samples share the release event, in this order, so the
// selection sees the samples of the touch that just ended.
void FoodPlacerRaycast::OnEnable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &FoodPlacerRaycast::Raycast_ToPlaceFoodItems);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &FoodPlacerRaycast::Raycast_ToSelectFoodItemSet);
  PlayerInput::s_OnUserTapInp_event.Add(this, &FoodPlacerRaycast::InitialScrollTap);
  PlayerInput::s_OnMouseXDrag_event.Add(this, &FoodPlacerRaycast::Raycast_ToScrollThreeDScrollBar);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &FoodPlacerRaycast::ClearScrollPos);
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &FoodPlacerRaycast::Raycast_PlacementPoints);
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &FoodPlacerRaycast::Raycast_PerfectionChecker);
  PlayerInput::s_OnUserTapandHoldingInp_FixedUpdate_event.Add(this, &FoodPlacerRaycast::Raycast_FoodItems);
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &FoodPlacerRaycast::Raycast_PoperPop);
  PlayerInput::s_OnUserTapInp_event.Add(this, &FoodPlacerRaycast::Raycast_ToControlStackedLunchBox);
  LevelFoodSetting::s_SendScrollBarCam_event.Add(this, &FoodPlacerRaycast::SetScrollBarCam);
}

// Mirrors OnEnable entry for entry. A subscription added there needs its removal here, or enabling
// the object again would register it twice.
void FoodPlacerRaycast::OnDisable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &FoodPlacerRaycast::Raycast_ToPlaceFoodItems);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &FoodPlacerRaycast::Raycast_ToSelectFoodItemSet);
  PlayerInput::s_OnUserTapInp_event.Remove(this, &FoodPlacerRaycast::InitialScrollTap);
  PlayerInput::s_OnMouseXDrag_event.Remove(this, &FoodPlacerRaycast::Raycast_ToScrollThreeDScrollBar);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &FoodPlacerRaycast::ClearScrollPos);
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &FoodPlacerRaycast::Raycast_PlacementPoints);
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &FoodPlacerRaycast::Raycast_PerfectionChecker);
  PlayerInput::s_OnUserTapandHoldingInp_FixedUpdate_event.Remove(this, &FoodPlacerRaycast::Raycast_FoodItems);
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &FoodPlacerRaycast::Raycast_PoperPop);
  PlayerInput::s_OnUserTapInp_event.Remove(this, &FoodPlacerRaycast::Raycast_ToControlStackedLunchBox);
  LevelFoodSetting::s_SendScrollBarCam_event.Remove(this, &FoodPlacerRaycast::SetScrollBarCam);
}

engine::Camera* FoodPlacerRaycast::ScrollBarCam() const { return ScrollBarCam_.Get(); }
PerfectionChecker* FoodPlacerRaycast::PerfectionCheckerRef() const { return perfectionChecker_ref.Get(); }
// LevelFoodSetting sends the camera from its Start, so this object must be enabled by then to
// receive it. Without a camera the tray rays hit nothing, and neither scrolling nor selection
// works.
void FoodPlacerRaycast::SetScrollBarCam(engine::Camera* camera) { ScrollBarCam_ = camera; }

void FoodPlacerRaycast::Update() {
  engine::GameObject* hand = handImage.Get();
  if (hand == nullptr) return;
  const engine::Vector2 pointer = engine::Input::MousePosition();
  auto* rect = hand->GetComponent<engine::RectTransform>();
  engine::Transform* parent = hand->GetTransform()->GetParent();
  auto* parentRect = parent ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr || parentRect == nullptr) {
    // Without rects on both the icon and its parent there is no canvas scale to work out, so the
    // pointer's pixels serve directly as the position.
    hand->GetTransform()->SetPosition({pointer.x, pointer.y, 0.0f});
    return;
  }
  // The icon is anchored at its parent's lower-left corner; screen pixels become canvas units.
  const engine::Rect screen = parentRect->GetScreenRect();
  const engine::Vector2 size = parentRect->GetSize();
  // Pixels per canvas unit on each axis. A parent 1080 units wide that covers 540 pixels gives
  // 0.5, so a pointer 270 pixels from its left edge lands at 540 units. A parent without size
  // falls back to 1, which avoids dividing by zero.
  const engine::Vector2 scale{size.x > 0 ? screen.width / size.x : 1.0f, size.y > 0 ? screen.height / size.y : 1.0f};
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition({(pointer.x - screen.x) / scale.x, (pointer.y - screen.y) / scale.y});
}

// The point is written only on a hit, so callers must check the returned collider before reading
// it.
engine::Collider* FoodPlacerRaycast::CastFrom(engine::Camera* camera, int layerMask, engine::Vector3* point) const {
  if (camera == nullptr) return nullptr;
  const engine::Vector2 pointer = engine::Input::MousePosition();
  const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, m_RayDistance, layerMask)) return nullptr;
  if (point) *point = hit.point;
  return hit.collider;
}

engine::Collider* FoodPlacerRaycast::CastFromMain(int layerMask, engine::Vector3* point) const {
  return CastFrom(engine::Camera::Main(), layerMask, point);
}

// Projects the pointer onto the plane through this object that faces the camera. Depth is measured
// along the view direction, not straight to the object: with the camera at z -10 looking along +z,
// an object at (3, 0, 0) gives 10. With no main camera the object's own position comes back, so
// scroll samples never move apart and no scroll begins.
engine::Vector3 FoodPlacerRaycast::GetWorldSnapPos() const {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return GetTransform()->GetPosition();
  const engine::Transform* eye = camera->GetTransform();
  const float depth = glm::dot(GetTransform()->GetPosition() - eye->GetPosition(), eye->Forward());
  const engine::Vector2 pointer = engine::Input::MousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

// --- tray ------------------------------------------------------------------------------------

void FoodPlacerRaycast::InitialScrollTap() {
  m_ScrollPos.clear();
  m_ScrollPos.push_back(GetWorldSnapPos());
}

void FoodPlacerRaycast::Raycast_ToScrollThreeDScrollBar(float mouseX) {
  engine::Collider* hit = CastFrom(ScrollBarCam_.Get(), m_ThreeDScrollBar_layer);
  if (hit == nullptr || hit->GetGameObject()->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::ThreeDScrollBar)) return;
  ThreeDScrollBar* strip = hit->GetGameObject()->GetComponentInParent<ThreeDScrollBar>();
  if (strip == nullptr) return;
  // An empty list means no tap began this touch, so nothing scrolls. The cap lets the list grow
  // from one sample to three at most, so s_ScrollStarted_event is raised at most twice per touch.
  if (!m_ScrollPos.empty() && m_ScrollPos.size() <= 2) {
    const engine::Vector3 snap = GetWorldSnapPos();
    // Distance is taken from the last stored sample, not the last frame, so a slow drag adds up:
    // with an offset of 0.125, moving 0.10 stores nothing, but reaching 0.13 does.
    if (glm::distance(snap, m_ScrollPos.back()) > m_ScrollOffset) {
      m_ScrollPos.push_back(snap);
      s_ScrollStarted_event.Invoke();
    }
  }
  if (m_ScrollPos.size() >= 2) {
    engine::Transform* t = strip->GetTransform();
    engine::Vector3 p = t->GetPosition();
    p.x += m_ScroolSpeed * mouseX * engine::Time::DeltaTime();
    // Keeps the strip's world x between -negativeXclamp and 0: with a limit of 4, a move to -4.3
    // stops at -4. The limit must not be negative, since std::clamp needs its lower bound at or
    // below its upper one.
    p.x = std::clamp(p.x, -strip->negativeXclamp(), 0.0f);
    t->SetPosition(p);
  }
}

// A drag that stayed within m_ScrollOffset still has one sample and so counts as a tap.
void FoodPlacerRaycast::Raycast_ToSelectFoodItemSet() {
  engine::Collider* hit = CastFrom(ScrollBarCam_.Get(), m_FoodItemSet_layer);
  if (hit == nullptr) return;
  FoodItemSet* set = hit->GetGameObject()->GetComponentInParent<FoodItemSet>();
  // A touch that scrolled the tray never selects.
  if (set == nullptr || m_ScrollPos.size() > 1 || set->IsSelected()) return;
  // Runs before the event, so listeners receive a set that has already handled its own selection.
  set->SelectFoodItemSet();
  s_OnFoodItemSet_Selected_event.Invoke(set);
}

void FoodPlacerRaycast::ClearScrollPos() { m_ScrollPos.clear(); }

// --- box -------------------------------------------------------------------------------------

void FoodPlacerRaycast::Raycast_ToPlaceFoodItems() {
  engine::Vector3 point;
  engine::Collider* hit = CastFromMain(m_LunchBox_layer, &point);
  // The ray stops at the nearest box collider, so a wall or lid in front of the floor suppresses
  // the event.
  if (IsPart(hit, LunchBoxParts::BoxInsideGround)) s_OnLunchBoxInsideGround_Hit_event.Invoke(point);
}

void FoodPlacerRaycast::Raycast_PlacementPoints() {
  engine::Collider* hit = CastFromMain(m_PlacementPoint_layer);
  if (hit == nullptr) return;
  PlacementPoint* point = hit->GetGameObject()->GetComponent<PlacementPoint>();
  if (point == nullptr) return;
  // Sends the anchor's own position rather than the spot the ray struck, and sends it before the
  // point itself, so position listeners are up to date when the hit is announced.
  s_OnPlacementPoint_Pos_event.Invoke(hit->GetTransform()->GetPosition());
  s_OnPlacementPoint_hit_event.Invoke(point);
}

void FoodPlacerRaycast::Raycast_PerfectionChecker() {
  engine::Collider* hit = CastFromMain(m_PerfectionChecker_layer);
  PerfectionChecker* checker = hit ? hit->GetGameObject()->GetComponent<PerfectionChecker>() : nullptr;
  if (checker == nullptr) return;
  // Stored before the call so that code it triggers can already read the new checker. A miss
  // leaves the previous one in place, so this is the last checker touched, not necessarily the one
  // under the finger.
  perfectionChecker_ref = checker;
  checker->CallPerfectioCheckerEvent(checker);
}

void FoodPlacerRaycast::Raycast_FoodItems() {
  engine::Collider* hit = CastFromMain(m_FoodItem_layer);
  if (FoodItem* food = hit ? hit->GetGameObject()->GetComponentInParent<FoodItem>() : nullptr) {
    s_FoodItem_Hit_event.Invoke(food);
  }
}

void FoodPlacerRaycast::Raycast_PoperPop() {
  engine::Collider* hit = CastFromMain(m_LunchBox_layer);
  if (!IsPart(hit, LunchBoxParts::PoperPop)) return;
  // This handler listens to the hold event, so Pop can be called repeatedly while the finger rests
  // on one popper.
  if (PoperPop* popper = hit->GetGameObject()->GetComponentInParent<PoperPop>()) popper->Pop();
}

void FoodPlacerRaycast::Raycast_ToControlStackedLunchBox() {
  engine::Collider* hit = CastFromMain(m_LunchBox_layer);
  if (!IsPart(hit, LunchBoxParts::BoxStackLayer)) return;
  if (LunchBoxStackLayer* layer = hit->GetGameObject()->GetComponentInParent<LunchBoxStackLayer>()) {
    layer->SetParent_SelectedLayer();
  }
}

void FoodPlacerRaycast::Raycast_ToControlLunchBox() {
  engine::Collider* hit = CastFromMain(m_LunchBox_layer);
  if (!IsPart(hit, LunchBoxParts::LidBody) && !IsPart(hit, LunchBoxParts::LidLock)) return;
  LunchBox* box = hit->GetGameObject()->GetComponentInParent<LunchBox>();
  // Only a box still in StartClosed reacts, so touching the lid in a later state does nothing.
  if (box == nullptr || box->State() != LunchBoxState::StartClosed) return;
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  // On level 1, or with interstitials off, the box opens at once; from level 2 on, opening waits
  // for the ad sequence to complete.
  if (ads->ShowInterAds && SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum() > 1) {
    // The coroutine runs on the ad system and can outlast this object and the box, so the callback
    // captures only a Ref and checks it before opening.
    engine::Ref<LunchBox> target(box);
    ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted("midLevel", [target] {
      if (target) target->ChangeState(LunchBoxState::Open, 0.0f);
    }));
    return;
  }
  box->ChangeState(LunchBoxState::Open, 0.0f);
}

}  // namespace game
