#include "app/FoodStrokePlanner.h"

#include "app/BotSight.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemData.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/TagsAndLayers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace app {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::TagsAndLayers;

// Screen samples across each floor, per side: fine enough to find a gap beside a divider.
constexpr int kFloorSamples = 28;

// An anchor point of the spot that the game's own ray would hit, as a screen point.
std::optional<Vector2> ReachableAnchor(const engine::Camera& camera, const game::Placement& placement, int mask) {
  for (const game::PlacementPoint* point : placement.GetGameObject()->GetComponentsInChildren<game::PlacementPoint>()) {
    // The anchor's volume lies over its own cell, which need not be where the object stands.
    const engine::Collider* volume = point->GetGameObject()->GetComponent<engine::Collider>();
    const Vector3 at = volume ? point->GetTransform()->TransformPoint(volume->GetCenter()) : point->GetTransform()->GetPosition();
    const std::optional<Vector2> screen = ScreenPointOf(camera, at);
    if (!screen || !IsOpenScreenPoint(*screen)) continue;
    const engine::Collider* hit = CastThrough(camera, *screen, mask);
    if (hit && hit->GetGameObject() == point->GetGameObject()) return screen;
  }
  return std::nullopt;
}

bool HoldsKind(const game::Placement& placement, game::FoodItemType type) {
  for (const auto& food : placement.StackableFoodItems()) {
    if (food && food->Data().Type != type) return false;
  }
  return true;
}

// Visits the points nearest-first from the first one, so a stroke does not zigzag across the box.
void OrderByNearest(std::vector<Vector2>& points) {
  for (size_t i = 1; i < points.size(); ++i) {
    size_t best = i;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t j = i; j < points.size(); ++j) {
      const float d = glm::length(points[j] - points[i - 1]);
      if (d < bestDistance) bestDistance = d, best = j;
    }
    std::swap(points[i], points[best]);
  }
}

bool IsFree(const game::Placement& placement) {
  return (placement.State() == game::PlacementState::NotUsed || placement.State() == game::PlacementState::none) &&
         !placement.IsCoveredByOtherFootprint();
}

// The cells under the spot's anchor volumes, on the floor of `box` (its x and z).
content::SpotRect CellsOf(const game::Placement& placement, const engine::Transform& box) {
  content::SpotRect rect{placement.Type(), Vector2{std::numeric_limits<float>::max()},
                         Vector2{std::numeric_limits<float>::lowest()}};
  // Hidden spots count too: the packing must keep the spots of other footprints clear.
  for (const game::PlacementPoint* point :
       placement.GetGameObject()->GetComponentsInChildren<game::PlacementPoint>(true)) {
    const engine::BoxCollider* volume = point->GetGameObject()->GetComponent<engine::BoxCollider>();
    if (!volume) continue;
    const Vector3 half = volume->GetSize() * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
      const Vector3 local =
          volume->GetCenter() + Vector3{(corner & 1) ? half.x : -half.x, 0.0f, (corner & 2) ? half.z : -half.z};
      const Vector3 onBox = box.InverseTransformPoint(point->GetTransform()->TransformPoint(local));
      rect.min = glm::min(rect.min, Vector2{onBox.x, onBox.z});
      rect.max = glm::max(rect.max, Vector2{onBox.x, onBox.z});
    }
  }
  if (rect.min.x > rect.max.x) rect.min = rect.max = Vector2{0.0f};
  return rect;
}

// The trays of a stacked box are seen side by side, each on its own floor, so the packing never
// takes the spots of two trays for one place.
content::SpotRect SeenCells(const game::Placement& placement, const engine::Transform& box) {
  const game::LunchBoxStackLayer* tray = placement.GetComponentInParent<game::LunchBoxStackLayer>();
  if (tray == nullptr) return CellsOf(placement, box);
  content::SpotRect rect = CellsOf(placement, *tray->GetTransform());
  const Vector2 shift{10.0f * static_cast<float>(tray->Type), 0.0f};
  rect.min += shift;
  rect.max += shift;
  return rect;
}

struct FloorSample {
  Vector2 screen;
  Vector3 world;
  int row = 0;
  bool occupied = false;  // a food already lies there
};

}  // namespace

std::vector<PlannedTouch> FoodStrokePlanner::Plan(const game::FoodItemData& data, bool freePlacement,
                                                  Vector2 footprint, int count,
                                                  const std::vector<int>* planned) const {
  if (count <= 0) return {};
  return freePlacement ? FreeTouches(data, footprint, count) : GridTouches(data, count, planned);
}

std::vector<game::Placement*> FoodStrokePlanner::Spots() const {
  return box_.GetGameObject()->GetComponentsInChildren<game::Placement>(true);
}

std::vector<SeenSpot> FoodStrokePlanner::SeeSpots() const {
  const engine::Camera* camera = engine::Camera::Main();
  const int mask = engine::LayerMask::GetMask({TagsAndLayers::PlacementPoint});
  std::vector<SeenSpot> spots;
  for (const game::Placement* placement : Spots()) {
    SeenSpot spot{SeenCells(*placement, *box_.GetTransform()), SeenSpotState::Unavailable};
    // The box shows only the spots of the footprint in hand; a hidden one counts as free unless it
    // holds a food, and the packing keeps it clear of every used spot. Whether the finger reaches
    // it is seen once its footprint is in hand.
    const bool shown = placement->GetGameObject()->ActiveInHierarchy();
    if (placement->State() == game::PlacementState::Used)
      spot.state = SeenSpotState::Used;
    else if (!shown || (IsFree(*placement) && camera && ReachableAnchor(*camera, *placement, mask)))
      spot.state = SeenSpotState::Free;
    spots.push_back(spot);
  }
  return spots;
}

std::vector<PlannedTouch> FoodStrokePlanner::GridTouches(const game::FoodItemData& data, int count,
                                                         const std::vector<int>* planned) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  const int mask = engine::LayerMask::GetMask({TagsAndLayers::PlacementPoint});
  std::vector<Vector2> fills;
  std::vector<Vector2> stacks;
  const std::vector<game::Placement*> placements = Spots();
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const game::Placement* placement = placements[i];
    if (placement->Type() != data.RequiredPlacementType || !placement->GetGameObject()->ActiveInHierarchy()) continue;
    const bool inPlan = !planned || std::find(planned->begin(), planned->end(), static_cast<int>(i)) != planned->end();
    const bool free = inPlan && IsFree(*placement);
    const bool stack = data.CanStack && placement->State() == game::PlacementState::Used &&
                       placement->CanBeStacked() && HoldsKind(*placement, data.Type);
    if (!free && !stack) continue;
    if (const std::optional<Vector2> anchor = ReachableAnchor(*camera, *placement, mask))
      (free ? fills : stacks).push_back(*anchor);
  }
  std::vector<PlannedTouch> touches;
  if (!fills.empty()) {
    // One stroke jumps from anchor to anchor; each visit of a free spot drops one food there.
    OrderByNearest(fills);
    if (static_cast<int>(fills.size()) > count) fills.resize(count);
    touches.push_back({fills, 3});
    return touches;
  }
  // A stack grows by one food per touch.
  for (int i = 0; i < count && i < static_cast<int>(stacks.size()) * 3; ++i)
    touches.push_back({{stacks[i % stacks.size()]}, 4});
  return touches;
}

std::vector<PlannedTouch> FoodStrokePlanner::FreeTouches(const game::FoodItemData& data, Vector2 footprint,
                                                         int count) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  const int boxMask = engine::LayerMask::GetMask({TagsAndLayers::LunchBox, TagsAndLayers::LunchBoxDivider});
  const int foodMask = engine::LayerMask::GetMask({TagsAndLayers::FoodItem});
  // The ghost turns along the drag, so keep half its longer side (and a little) from any border.
  const float margin = 0.5f * std::max(footprint.x, footprint.y) + 0.05f;

  std::vector<FloorSample> floor;
  std::vector<Vector3> borders;
  for (const game::LunchBoxPart* part : box_.GetGameObject()->GetComponentsInChildren<game::LunchBoxPart>()) {
    if (part->Part() != game::LunchBoxParts::BoxInsideGround) continue;
    const engine::BoxCollider* collider = part->GetGameObject()->GetComponent<engine::BoxCollider>();
    if (!collider) continue;
    const engine::Transform* transform = part->GetTransform();
    const Vector3 c = collider->GetCenter();
    const Vector3 half = collider->GetSize() * 0.5f;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int corner = 0; corner < 4; ++corner) {
      const Vector3 local{c.x + ((corner & 1) ? half.x : -half.x), c.y + half.y, c.z + ((corner & 2) ? half.z : -half.z)};
      const Vector3 s = camera->WorldToScreenPoint(transform->TransformPoint(local));
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    const Vector3 scale = transform->GetLossyScale();
    for (int j = 0; j < kFloorSamples; ++j) {
      for (int i = 0; i < kFloorSamples; ++i) {
        const Vector2 screen{minX + (maxX - minX) * (i + 0.5f) / kFloorSamples,
                             minY + (maxY - minY) * (j + 0.5f) / kFloorSamples};
        if (!IsOpenScreenPoint(screen)) continue;
        Vector3 point;
        const engine::Collider* hit = CastThrough(*camera, screen, boxMask, &point);
        if (!hit) continue;
        const game::LunchBoxPart* hitPart = hit->GetGameObject()->GetComponent<game::LunchBoxPart>();
        if (hit->GetGameObject() != part->GetGameObject() ||
            !hitPart || hitPart->Part() != game::LunchBoxParts::BoxInsideGround) {
          borders.push_back(point);
          continue;
        }
        const Vector3 local = transform->InverseTransformPoint(point) - c;
        if (std::abs(local.x) * std::abs(scale.x) > std::abs(half.x * scale.x) - margin ||
            std::abs(local.z) * std::abs(scale.z) > std::abs(half.z * scale.z) - margin)
          continue;
        Vector3 foodPoint;
        const bool occupied = CastThrough(*camera, screen, foodMask, &foodPoint) != nullptr;
        floor.push_back({screen, point, j, occupied});
      }
    }
  }
  std::erase_if(floor, [&](const FloorSample& sample) {
    for (const Vector3& border : borders) {
      const float dx = border.x - sample.world.x, dz = border.z - sample.world.z;
      if (dx * dx + dz * dz < margin * margin) return true;
    }
    return false;
  });
  // Open floor first; where the box is already covered, foods go on top.
  std::vector<FloorSample> open;
  for (const FloorSample& sample : floor)
    if (!sample.occupied) open.push_back(sample);
  const std::vector<FloorSample>& usable = open.empty() ? floor : open;
  if (usable.empty()) return {};

  std::vector<PlannedTouch> touches;
  if (data.TapAndReleaseToPlaceOnly) {
    // One touch per food, spread over the floor: each next point is the one farthest from those
    // chosen so far.
    std::vector<Vector3> chosen;
    for (int n = 0; n < count && n < static_cast<int>(usable.size()); ++n) {
      const FloorSample* best = &usable.front();
      float bestDistance = -1.0f;
      for (const FloorSample& sample : usable) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vector3& c : chosen) nearest = std::min(nearest, glm::length(sample.world - c));
        if (nearest > bestDistance) bestDistance = nearest, best = &sample;
      }
      chosen.push_back(best->world);
      touches.push_back({{best->screen}, 4});
    }
    return touches;
  }
  // Drag in rows back and forth over the open floor; foods drop every SpawnOffset travelled.
  std::vector<std::vector<const FloorSample*>> rows(kFloorSamples);
  for (const FloorSample& sample : usable) rows[sample.row].push_back(&sample);
  std::vector<const FloorSample*> order;
  bool forward = true;
  for (int r = 0; r < kFloorSamples; r += 2) {  // every other row, so rows of foods do not overlap
    auto& row = rows[r];
    if (row.empty()) continue;
    std::sort(row.begin(), row.end(), [&](const FloorSample* a, const FloorSample* b) {
      return forward ? a->screen.x < b->screen.x : a->screen.x > b->screen.x;
    });
    order.insert(order.end(), row.begin(), row.end());
    forward = !forward;
  }
  if (order.empty()) order.push_back(&usable.front());
  const float step = std::clamp(data.SpawnOffset * 0.5f, 0.03f, 0.1f);
  PlannedTouch stroke;
  stroke.framesPerPoint = 1;
  stroke.path.push_back(order.front()->screen);
  for (size_t i = 1; i < order.size(); ++i) {
    const float distance = glm::length(order[i]->world - order[i - 1]->world);
    const int pieces = std::max(1, static_cast<int>(std::ceil(distance / step)));
    for (int k = 1; k <= pieces; ++k)
      stroke.path.push_back(order[i - 1]->screen + (order[i]->screen - order[i - 1]->screen) * (float(k) / pieces));
  }
  // A single point is a tap, which drops one food on release.
  touches.push_back(std::move(stroke));
  return touches;
}

}  // namespace app
