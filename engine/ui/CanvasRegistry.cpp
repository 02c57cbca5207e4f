/*
 * Keeps the list of drawable elements current with as little work as each call allows. Elements()
 * first compares the stored versions and screen size: a mismatch leads to a full Walk, which
 * rebuilds elements_ and placed_ together, while a match leads to PlaceMovedAgain, which rewrites
 * frames inside those same vectors. Visit fills both in step, parents before children, and the
 * later pass relies on that order and on the stored indexes. Either kind of update raises walks_,
 * which tells a caller that results derived from the list are out of date.
 */
#include "engine/ui/CanvasRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateVersion.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

void CanvasRegistry::Add(Canvas* canvas) {
  // A second Add of the same canvas leaves one entry, so its tree is not walked twice.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
  UiLayoutVersion::NoteChange();
}

void CanvasRegistry::Remove(Canvas* canvas) {
  std::erase(canvases_, canvas);
  UiLayoutVersion::NoteChange();
}

std::vector<Canvas*> CanvasRegistry::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  }
  // std::sort does not keep equal elements in order, so the creation number settles ties: sorting
  // orders 0, 5, 0 with sequences 1, 2, 3 come out as sequences 1, 3, 2.
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->GetSortingOrder() != b->GetSortingOrder()) return a->GetSortingOrder() < b->GetSortingOrder();
    return a->Sequence() < b->Sequence();
  });
  return roots;
}

void CanvasRegistry::CollectElements(std::vector<UiElement>& out) const {
  const std::vector<UiElement>& elements = Elements();
  out.insert(out.end(), elements.begin(), elements.end());
}

const std::vector<UiElement>& CanvasRegistry::Elements() const {
  if (!WalkStillHolds()) {
    Walk();
  } else if (PlaceMovedAgain()) {
    // The elements are the same but their frames are not, so the count rises here too; EventSystem
    // would otherwise keep a choice of catchers made from the old rects.
    ++walks_;
  }
  return elements_;
}

bool CanvasRegistry::WalkStillHolds() const {
  // The stored versions start at zero and could match before any walk has run, so a zero walk
  // count forces the first one.
  return walks_ != 0 && seenStructure_ == World::StructureVersion() && seenState_ == StateVersion::Current() &&
         seenLayout_ == UiLayoutVersion::Current() && seenWidth_ == Screen::Width() &&
         seenHeight_ == Screen::Height();
}

// The structure has not changed (a freed object would have changed it), so every transform read
// here is still there. A frame depends only on its parent's and the object's own transform and
// layout, so placing it again gives what a fresh walk would.
bool CanvasRegistry::PlaceMovedAgain() const {
  bool any = false;
  for (Placed& placed : placed_) {
    const std::uint64_t stamp = placed.transform->ChangeStamp();
    // A parent stands earlier in placed_, so its flag already belongs to this pass. One moved
    // object thus marks its whole subtree, even where the stamps below it are unchanged.
    placed.moved = stamp != placed.stamp || (placed.parent >= 0 && placed_[placed.parent].moved);
    if (!placed.moved) continue;
    any = true;
    placed.stamp = stamp;
    if (placed.parent < 0) continue;  // a root canvas's frame is the screen's
    const UiFrame& parentFrame = placed_[placed.parent].frame;
    placed.frame = placed.rect ? placed.rect->Place(parentFrame) : parentFrame;
    for (std::uint32_t i = placed.firstElement; i < placed.firstElement + placed.elementCount; ++i) {
      elements_[i].frame = placed.frame;
      elements_[i].screenRect = placed.frame.ScreenRect();
    }
  }
  return any;
}

void CanvasRegistry::Walk() const {
  elements_.clear();
  placed_.clear();
  ++walks_;
  seenStructure_ = World::StructureVersion();
  seenState_ = StateVersion::Current();
  seenLayout_ = UiLayoutVersion::Current();
  seenWidth_ = Screen::Width();
  seenHeight_ = Screen::Height();
  std::vector<UiElement>& out = elements_;
  for (Canvas* canvas : RootCanvases()) {
    GameObject* root = canvas->GetGameObject();
    // Groups above the canvas still count (a faded-out popup root holding its own canvas).
    CanvasGroupEffect above;
    if (const Transform* parent = root->GetTransform()->GetParent()) {
      above = CanvasGroup::EffectAt(parent->GetGameObject());
    }
    Visit(root, canvas->RootFrame(), -1, above, canvas, out);
  }
}

const CanvasRegistry::Parts& CanvasRegistry::PartsOf(const GameObject* object) const {
  // The keys and cached components are raw pointers, so old entries must go before any lookup once
  // the structure has changed.
  if (partsVersion_ != World::StructureVersion()) {
    parts_.clear();
    partsVersion_ = World::StructureVersion();
  }
  auto [at, added] = parts_.try_emplace(object);
  if (!added) return at->second;
  Parts& parts = at->second;
  for (const auto& component : object->Components()) {
    if (component->IsDestroyed()) continue;
    const std::type_info& type = typeid(*component);
    if (type == typeid(RectTransform)) {
      parts.rect = static_cast<const RectTransform*>(component.get());
    } else if (type == typeid(Canvas) || type == typeid(CanvasGroup)) {
      parts.canvasesAndGroups.push_back({component.get(), type == typeid(Canvas)});
    } else if (auto* graphic = As<Graphic>(component.get())) {
      // Graphic is a base class, so unlike the exact type checks above this one has to accept
      // derived classes such as Image.
      parts.graphics.push_back(graphic);
    }
  }
  return parts;
}

void CanvasRegistry::Visit(GameObject* object, const UiFrame& parentFrame, std::int32_t parent,
                           CanvasGroupEffect groups, Canvas* canvas, std::vector<UiElement>& out) const {
  const bool isRoot = parent < 0;
  const Parts& parts = PartsOf(object);
  for (const Parts::Setting& setting : parts.canvasesAndGroups) {
    // Parts outlive a single walk, so a component that was alive when they were sorted out is
    // checked again.
    if (setting.component->IsDestroyed()) continue;
    if (setting.isCanvas) {
      // Returning before anything is recorded hides the whole subtree. RootCanvases has already
      // left out disabled roots.
      if (!isRoot && !static_cast<const Canvas*>(setting.component)->IsEnabled()) return;
    } else {
      // The effect is this call's own copy, so it reaches the children but not the siblings.
      groups.Apply(*static_cast<const CanvasGroup*>(setting.component));
    }
  }
  const Transform* transform = object->GetTransform();
  const RectTransform* rect = isRoot ? nullptr : parts.rect;
  const UiFrame frame = rect ? rect->Place(parentFrame) : parentFrame;
  // Children name their parent by index, which stays good when placed_ reallocates while the
  // subtree is added.
  const auto self = static_cast<std::int32_t>(placed_.size());
  placed_.push_back({transform, transform->ChangeStamp(), rect, parent, static_cast<std::uint32_t>(out.size()), 0,
                     frame, false});
  for (Graphic* graphic : parts.graphics) {
    if (graphic->IsActiveAndEnabled()) out.push_back({graphic, canvas, frame, frame.ScreenRect(), groups});
  }
  // Counted before the children are visited: an object with two graphics and a child with one
  // records 2, not 3.
  placed_[self].elementCount = static_cast<std::uint32_t>(out.size()) - placed_[self].firstElement;
  for (Transform* child : transform->Children()) {
    GameObject* next = child->GetGameObject();
    if (next->ActiveInHierarchy() && !next->IsDestroyed()) Visit(next, frame, self, groups, canvas, out);
  }
}

}  // namespace engine
