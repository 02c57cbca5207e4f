/*
 * Every frame it drops dead references, lays the rest out from fixedPos + offset, and compares the
 * first and last with the starting edge to set the scroll flags. Inactive elements are dropped
 * only after that, and the collider follows the first one left. The scroll limit is computed once,
 * in Start, from the count at that time.
 */
#include "game/ui/ThreeDScrollBar.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

// Simplifies to 0.55n - 0.225: four elements give 4 - 4.5 * 0.45 = 1.975.
float ThreeDScrollBar::ClampFor(int elementCount) {
  const float n = static_cast<float>(elementCount);
  return n + (n + 0.5f) * -0.45f;
}

engine::Camera* ThreeDScrollBar::ThreeDScrollCamera() const { return threeDScrollCamera.Get(); }

void ThreeDScrollBar::Start() { negativeXclamp_ = ClampFor(static_cast<int>(threeDScrollElements.size())); }

void ThreeDScrollBar::DropMissing(bool alsoInactive) {
  std::erase_if(threeDScrollElements, [alsoInactive](const engine::Ref<ThreeDScrollElement>& element) {
    return !element || (alsoInactive && !element->GetGameObject()->ActiveInHierarchy());
  });
}

void ThreeDScrollBar::Update() {
  // Must come first, as the loops below dereference each element unchecked.
  DropMissing(false);

  engine::Vector3 position = fixedPos + offset;
  for (const engine::Ref<ThreeDScrollElement>& element : threeDScrollElements) {
    element->GetTransform()->SetLocalPosition(position);
    position = element->GetTransform()->GetLocalPosition() + engine::Vector3(spacing, 0.0f, 0.0f);
  }

  const float edge = fixedPos.x + offset.x;
  // Fewer than two elements never scroll; this also keeps front() and back() off an empty list.
  if (threeDScrollElements.size() < 2) {
    ScrollRight = ScrollLeft = false;
  } else {
    ScrollRight = threeDScrollElements.front()->GetTransform()->GetPosition().x < edge;
    ScrollLeft = threeDScrollElements.back()->GetTransform()->GetPosition().x > edge;
  }

  // Removal is lasting: an element switched on again later does not return to the list by itself.
  DropMissing(true);
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  if (boxCollider && !threeDScrollElements.empty()) {
    const engine::Vector3 first = threeDScrollElements.front()->GetTransform()->GetLocalPosition();
    boxCollider->SetCenter({GetTransform()->GetLocalPosition().x, first.y, first.z});
  }
}

}  // namespace game
