/*
 * Turns the registry's elements into a flat list of draw items, keeping their order. The shared
 * fields are filled first, then each graphic's Describe adds its own.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void UiRenderer::Collect(std::vector<UiDrawItem>& items) {
  items.clear();
  std::vector<UiElement> elements;
  World::Current().GetSystem<CanvasRegistry>().CollectElements(elements);
  for (const UiElement& element : elements) {
    Color color = element.graphic->GetTintedColor(element.groups);
    color.a *= element.groups.alpha;
    // Tested after the group alpha is applied, so a fully faded group adds no items.
    if (color.a <= 0.0f) continue;

    UiDrawItem& item = items.emplace_back();
    item.object = element.graphic->GetGameObject();
    item.sortingOrder = element.canvas->GetSortingOrder();
    item.rect = element.screenRect;
    item.color = color;
    const Rect& local = element.frame.local;
    if (local.width != 0 && local.height != 0) {
      // Place stores the local corner as -pivot * size, so x -50 with width 200 gives back 0.25.
      item.pivot = {-local.x / local.width, -local.y / local.height};
    }
    item.flipX = element.frame.scale.x < 0;
    item.flipY = element.frame.scale.y < 0;
    // The screen rectangle is already normalised, so a mirrored pivot counts from the other edge:
    // 0.25 becomes 0.75.
    if (item.flipX) item.pivot.x = 1.0f - item.pivot.x;
    if (item.flipY) item.pivot.y = 1.0f - item.pivot.y;
    const Quaternion turn = item.object->GetTransform()->GetLocalRotation();
    item.rotation = turn.x == 0 && turn.y == 0 && turn.z == 0 ? 0.0f : EulerAngles(turn).z;
    element.graphic->Describe(item, element.frame);
    // Has to follow Describe, which overwrites the outline and shadow colours.
    item.outlineColor.a *= element.groups.alpha;
    item.shadowColor.a *= element.groups.alpha;
  }
}

}  // namespace engine
