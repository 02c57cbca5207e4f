#pragma once
// The cash-out window: the balance, the player's user number and the threshold of 30 yuan. Its
// cash-out button only ever says the balance is below the threshold; nothing is paid out.
#include "game/monetization/HongbaoUI.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game::HongbaoStarter {

class TixianWin : public HongbaoUI {
 public:
  static constexpr const char* kHelpTitle = "提现说明";
  static constexpr const char* kHelpPath = "/tx/txsm.html";
  static constexpr float kTipSeconds = 2.0f;

  engine::Ref<engine::Text> txtAmount;
  engine::Ref<engine::Text> txtUserId;
  engine::Ref<engine::Text> txtTixianJine;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Toggle> btnJine;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnSugg;
  engine::Ref<engine::Button> btnDesc;
  engine::Ref<engine::Button> btnTixian;

  void Show(BackAction back) override;
  void OnClick_ButtonClose();
  void OnClick_ButtonSugg();
  void OnClick_ButtonDesc();
  void OnClick_ButtonTixian();

  // The help page on the given host, with the app id in its query; nothing for a host that is
  // not a plain host name (with an optional port).
  static std::optional<std::string> HelpPageUrl(const std::string& host, const std::string& appid);
  // "30元": the threshold without trailing zeros.
  static std::string ThresholdText(float yuan);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game::HongbaoStarter
