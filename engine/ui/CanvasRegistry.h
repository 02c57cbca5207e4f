#pragma once
// The enabled canvases of the World, and the one walk over their trees that drawing and touch
// routing share: every visible graphic, back to front (canvases by sortingOrder, then each tree
// depth first, parents under children and earlier siblings under later ones), with its frame on
// the screen and what the canvas groups above it add up to. The walk is kept until something it
// met has changed: the hierarchy, an active or enabled flag, a UI setting or the screen. When
// only transforms have moved, just the moved objects and what lies below them are placed again.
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
  // Changes whenever Elements() has changed.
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
  // An object the walk placed, in the order it met them, with the frame it placed it in.
  struct Placed {
    const Transform* transform;
    std::uint64_t stamp;
    const RectTransform* rect;  // null for a root canvas or an object that passes its parent's on
    std::int32_t parent;        // index into placed_, or -1 for a root canvas
    std::uint32_t firstElement, elementCount;  // its graphics in elements_
    UiFrame frame;
    bool moved;  // during PlaceMovedAgain
  };
  // Whether the hierarchy, activity, UI settings and screen are as the walk met them.
  bool WalkStillHolds() const;
  void Walk() const;
  // Places again what has moved since the walk and everything below it; false when nothing had.
  bool PlaceMovedAgain() const;
  const Parts& PartsOf(const GameObject* object) const;
  void Visit(GameObject* object, const UiFrame& parentFrame, std::int32_t parent, CanvasGroupEffect groups,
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
