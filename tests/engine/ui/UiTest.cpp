/*
 * Builds the scene pieces the UI tests share. MakeImage and MakeButton both go through Place,
 * which pins anchors and pivot to the parent's bottom-left corner, so a rect's x and y are plain
 * offsets from there. Buttons also get a recorder that reports to the fixture's clicks_.
 */
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace ui_test {

Canvas* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* object = CreateUiObject(name);
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

GameObject* UiTest::Place(const std::string& name, Transform* parent, Rect rect) {
  GameObject* object = CreateUiObject(name, parent);
  auto* layout = object->GetComponent<RectTransform>();
  layout->SetAnchors({0, 0}, {0, 0});
  layout->SetPivot({0, 0});
  layout->SetAnchoredPosition({rect.x, rect.y});
  layout->SetSizeDelta({rect.width, rect.height});
  return object;
}

Image* UiTest::MakeImage(const std::string& name, Transform* parent, Rect rect) {
  return Place(name, parent, rect)->AddComponent<Image>();
}

Button* UiTest::MakeButton(const std::string& name, Transform* parent, Rect rect) {
  GameObject* object = Place(name, parent, rect);
  object->AddComponent<Image>();
  auto* button = object->AddComponent<Button>();
  // The recorder writes through this pointer on each click, so it must be set before the first
  // one.
  object->AddComponent<ClickRecorder>()->log = &clicks_;
  return button;
}

}  // namespace ui_test
