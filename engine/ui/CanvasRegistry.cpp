#include "engine/ui/CanvasRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void CanvasRegistry::Add(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> CanvasRegistry::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->GetSortingOrder() != b->GetSortingOrder()) return a->GetSortingOrder() < b->GetSortingOrder();
    return a->Sequence() < b->Sequence();
  });
  return roots;
}

void CanvasRegistry::CollectElements(std::vector<UiElement>& out) const {
  for (Canvas* canvas : RootCanvases()) {
    GameObject* root = canvas->GetGameObject();
    // Groups above the canvas still count (a faded-out popup root holding its own canvas).
    CanvasGroupEffect above;
    if (const Transform* parent = root->GetTransform()->GetParent()) {
      above = CanvasGroup::EffectAt(parent->GetGameObject());
    }
    Visit(root, canvas->RootFrame(), above, canvas, out);
  }
}

void CanvasRegistry::Visit(GameObject* object, const UiFrame& frame, CanvasGroupEffect groups,
                           Canvas* canvas, std::vector<UiElement>& out) const {
  groups.Apply(object);
  for (Graphic* graphic : object->GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    out.push_back({graphic, canvas, frame, frame.ScreenRect(), groups});
  }
  for (Transform* child : object->GetTransform()->Children()) {
    GameObject* next = child->GetGameObject();
    if (!next->ActiveInHierarchy() || next->IsDestroyed()) continue;
    if (const Canvas* nested = next->GetComponent<Canvas>(); nested && !nested->IsEnabled()) continue;
    const RectTransform* rect = next->GetComponent<RectTransform>();
    Visit(next, rect ? rect->Place(frame) : frame, groups, canvas, out);
  }
}

}  // namespace engine
