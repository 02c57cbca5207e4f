#pragma once
// The in-game way to the cash-out window: shown only while the red packets are enabled.
#include "engine/core/Engine.h"

namespace engine {
class Button;
}

namespace game::HongbaoStarter {

class ButtonTixian : public engine::Behaviour {
 public:
  engine::Event<> onShowTixianWin;
  engine::Event<> onBackFromTixianWin;
  engine::Vector3 initScale{1.0f};

  void OnClick();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> button_;
};

}  // namespace game::HongbaoStarter
