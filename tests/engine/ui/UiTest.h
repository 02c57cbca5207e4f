#pragma once
// A small UI scene kit: canvases at one pixel per unit and objects placed by their bottom-left
// corner, so expected rects read straight off the screen.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

namespace ui_test {

// Sits beside a button and writes the button's name to a shared log on each click, subscribing
// the way game panels do.
class ClickRecorder : public engine::Behaviour {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void OnEnable() override {
    button_ = GetComponent<engine::Button>();
    button_->onClick.Add(this, &ClickRecorder::Heard);
  }
  // GetComponent reads null while the object is being destroyed, so the button is kept.
  void OnDisable() override { button_->onClick.Remove(this, &ClickRecorder::Heard); }

 private:
  void Heard() { log->push_back(GetName()); }
  engine::Button* button_ = nullptr;
};

class UiTest : public testing_support::WorldTest {
 protected:
  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
  // Anchored and pivoted at the bottom-left corner of the parent.
  engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Rect rect);
  engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Rect rect);
  engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Rect rect);
  engine::Transform* Of(engine::Component* c) { return c->GetTransform(); }
  void Wake() { world().WakePending(); }

  std::vector<std::string> clicks_;
};

}  // namespace ui_test
