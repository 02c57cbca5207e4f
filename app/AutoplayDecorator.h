#pragma once
// The bot's way through a box customisation: it pays or watches for the box, picks a colour
// (a different free one each time), picks a sticker, and confirms each stage, all by touches.
#include "app/AutoplayHands.h"
#include "engine/core/ObjectsOfType.h"
#include "game/customization/LBCustomizationState.h"

namespace game {
class LunchBoxCustomization;
}

namespace app {

class AutoplayRecorder;

class AutoplayDecorator {
 public:
  explicit AutoplayDecorator(AutoplayHands& hands) : hands_(hands) {}

  // One touch for the customisation in progress; false when there is none or nothing to touch.
  bool Act(AutoplayRecorder& recorder);
  int Decorations() const { return decorations_; }

 private:
  bool Tap(const engine::Button* button);
  // Taps a free choose button of `type` under `panel`, the `turn`-th one round.
  bool TapTile(const engine::GameObject& panel, int type, int turn);
  bool TapNamed(const engine::GameObject& panel, std::string_view word);

  engine::ObjectsOfType<game::LunchBoxCustomization> flows_;  // looked at every frame
  AutoplayHands& hands_;
  AutoplayRecorder* recorder_ = nullptr;
  game::LBCustomizationState stage_ = game::LBCustomizationState::none;
  bool picked_ = false;  // a tile of the current stage was chosen
  int decorations_ = 0;
};

}  // namespace app
