#pragma once
// The stage of the foods' contact sheet: the kitchen's lights over an open box seen from the
// placing camera, and a one-set tray drawn by its own camera along the bottom of the screen, as in
// a level, and the food's name above. Show swaps one food in; a frame later each view can be cut
// out of the screen.
#include "content/foods/FoodCatalogue.h"

namespace engine {
class Camera;
class Text;
}

namespace content {

class FoodContactStage {
 public:
  // Copies on the tray slot, as a typical set offers.
  static constexpr int kTrayCopies = 3;

  // Builds into the current world, with no game scene loaded.
  FoodContactStage();

  // Puts `record`'s food on the middle of the box floor and its set on the tray, replacing the last.
  void Show(const FoodRecord& record);
  // Where the food and its tray slot are on the screen, in pixels from the bottom left; valid once
  // a frame has run since Show.
  engine::Rect PlayView() const;
  engine::Rect TrayView() const;
  // The food's name, written along the top of the screen.
  engine::Rect LabelView() const;

 private:
  engine::Camera* camera_ = nullptr;
  engine::GameObject* food_ = nullptr;
  engine::GameObject* tray_ = nullptr;
  engine::Camera* trayCamera_ = nullptr;
  engine::Transform* traySet_ = nullptr;
  engine::Text* label_ = nullptr;
};

}  // namespace content
