#pragma once
// The confirmation dialog that OPPO channels put before undo and reload: "确定撤销吗?" or
// "确定重置吗?", with an interstitial behind it when the caller asks for one. The game is halted
// while it is up.
#include "engine/core/Engine.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class OppoAdView : public engine::Behaviour {
 public:
  static constexpr const char* kUndoWord = "撤销";
  static constexpr const char* kResetWord = "重置";
  static constexpr float kAdDelay = 1.0f;

  engine::Ref<engine::Button> cancelBtn;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Text> titleText;
  // What OK confirms.
  std::function<void()> action;

  void Show(bool isUndo, const std::string& place, std::function<void()> onConfirmed, bool showAd);
  void Hide();
  void OnOkClick();
  void OnCancelClick() { Hide(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowAdLater(std::string place);
};

}  // namespace game
