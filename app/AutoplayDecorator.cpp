/*
 * Walks through a box customisation one touch per call. Act reads the stage from the game's own
 * flow, and the tap helpers report each landed touch to the recorder. A tile is picked once per
 * stage and the stage is then confirmed, so picked_ has to be cleared whenever the stage changes.
 */
#include "app/AutoplayDecorator.h"

#include "app/AutoplayRecorder.h"
#include "app/BotSight.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/customization/ChooseButton.h"
#include "game/customization/LunchBoxCustomization.h"

#include <string>
#include <vector>

namespace app {

bool AutoplayDecorator::Tap(const engine::Button* button) {
  if (!hands_.TapButton(button)) return false;
  recorder_->NoteProgress();
  return true;
}

// Only tiles that can be tapped now and do not ask for a video are counted. With 3 such tiles,
// turn 4 takes index 1, since 4 % 3 is 1.
bool AutoplayDecorator::TapTile(const engine::GameObject& panel, int type, int turn) {
  std::vector<const engine::Button*> free;
  for (const game::ChooseButton* tile : panel.GetComponentsInChildren<game::ChooseButton>()) {
    if (static_cast<int>(tile->type) != type || tile->RvOnlyChoose) continue;
    const auto* button = tile->GetGameObject()->GetComponent<engine::Button>();
    if (AutoplayHands::IsTappable(button)) free.push_back(button);
  }
  if (free.empty()) return false;
  return Tap(free[static_cast<std::size_t>(turn) % free.size()]);
}

// Goes on to the next match when a button with the word in its name cannot be tapped.
bool AutoplayDecorator::TapNamed(const engine::GameObject& panel, std::string_view word) {
  for (const engine::Button* button : panel.GetComponentsInChildren<engine::Button>()) {
    if (NameHasAny(*button->GetGameObject(), {word}) && Tap(button)) return true;
  }
  return false;
}

bool AutoplayDecorator::Act(AutoplayRecorder& recorder) {
  // Has to be set before any tap, because Tap reports through it.
  recorder_ = &recorder;
  game::LunchBoxCustomization* flow = flows_.First();
  const game::GameManager* manager = game::GameManager::InstanceIfAny();
  if (!flow || (manager && manager->IsHalted())) return false;
  if (flow->State != stage_) {
    stage_ = flow->State;
    picked_ = false;
  }
  switch (stage_) {
    case game::LBCustomizationState::SelectLunchBox:
      // Paying when there are coins, else the video; with neither, back out.
      if (Tap(flow->customizeByCoins_Button.Get()) || Tap(flow->customize_Rv_Button.Get())) return true;
      return flow->exitButtoncanvas_Gobj && TapNamed(*flow->exitButtoncanvas_Gobj.Get(), "back");
    case game::LBCustomizationState::SelectColor: {
      const engine::GameObject* panel = flow->LunchBoxColorSelector_Gobj.Get();
      if (!panel || !panel->ActiveInHierarchy()) return false;
      if (!picked_) {
        picked_ = TapTile(*panel, static_cast<int>(game::ChooseButtonType::LunchBoxColorButton), decorations_);
        // With no free tile picked_ stays false, and the stage is confirmed without a choice.
        if (picked_) return true;
      }
      return TapNamed(*panel, "ok");
    }
    case game::LBCustomizationState::PlaceStikers: {
      const engine::GameObject* panel = flow->placeStickers_Gobj.Get();
      if (!panel || !panel->ActiveInHierarchy()) return false;
      if (!picked_) {
        picked_ = TapTile(*panel, static_cast<int>(game::ChooseButtonType::StickerButton), decorations_);
        if (picked_) return true;
      }
      if (!TapNamed(*panel, "ok")) return false;
      // Raised only once the sticker is confirmed, so the colour and the sticker of one box use
      // the same turn.
      ++decorations_;
      return true;
    }
    case game::LBCustomizationState::none: break;
  }
  return false;
}

}  // namespace app
