#pragma once
// The enabled canvases of the World, and the one walk over their trees that drawing and touch
// routing share: every visible graphic, back to front (canvases by sortingOrder, then each tree
// depth first, parents under children and earlier siblings under later ones), with its frame on
// the screen and what the canvas groups above it add up to. The walk is kept until something it
// met has changed: the hierarchy, an active or enabled flag, a transform it placed, a UI setting
// or the screen, so looking at an unchanged UI many times a frame costs one walk.
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

struct UiElement {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it is drawn on
  UiFrame frame;
  Rect screenRect{};
  CanvasGroupEffect groups;
};

class CanvasRegistry : public WorldSystem {
 public:
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  std::uint64_t NextSequence() { return ++sequence_; }

  // Enabled root canvases on active objects, bottom first.
  std::vector<Canvas*> RootCanvases() const;
  // Appends every active, enabled graphic, back to front.
  void CollectElements(std::vector<UiElement>& out) const;
  // The same list, this registry's own: valid until the next call.
  const std::vector<UiElement>& Elements() const;
  // Changes whenever Elements() was walked afresh.
  std::uint64_t ElementsWalk() const { return walks_; }

 private:
  // The UI components of one object, in their order: sorted out once rather than cast every
  // frame, and again after the World's structure has changed.
  struct Parts {
    const RectTransform* rect = nullptr;
    struct Setting {
      const Component* component;
      bool isCanvas;  // else a CanvasGroup
    };
    std::vector<Setting> canvasesAndGroups;
    std::vector<Graphic*> graphics;
  };
  // A transform the walk placed, as it was then.
  struct Placed {
    const Transform* transform;
    std::uint64_t stamp;
  };
  bool WalkStillHolds() const;
  void Walk() const;
  const Parts& PartsOf(const GameObject* object) const;
  void Visit(GameObject* object, const UiFrame& parentFrame, bool isRoot, CanvasGroupEffect groups,
             Canvas* canvas, std::vector<UiElement>& out) const;

  std::vector<Canvas*> canvases_;
  mutable std::vector<UiElement> elements_;
  mutable std::vector<Placed> placed_;
  mutable std::uint64_t seenStructure_ = 0, seenState_ = 0, seenLayout_ = 0;
  mutable int seenWidth_ = 0, seenHeight_ = 0;
  mutable std::uint64_t walks_ = 0;
  mutable std::unordered_map<const GameObject*, Parts> parts_;
  mutable std::uint64_t partsVersion_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
