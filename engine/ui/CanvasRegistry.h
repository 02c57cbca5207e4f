#pragma once
// The enabled canvases of the World, and the one walk over their trees that drawing and touch
// routing share: every visible graphic, back to front (canvases by sortingOrder, then each tree
// depth first, parents under children and earlier siblings under later ones), with its frame on
// the screen and what the canvas groups above it add up to.
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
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

 private:
  void Visit(GameObject* object, const UiFrame& parentFrame, bool isRoot, CanvasGroupEffect groups,
             Canvas* canvas, std::vector<UiElement>& out) const;

  std::vector<Canvas*> canvases_;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
