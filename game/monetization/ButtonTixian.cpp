/*
 * Visibility goes through the scale instead of the active flag, so Update keeps running and can
 * bring the button back when isEnable changes.
 */
#include "game/monetization/ButtonTixian.h"

#include "engine/ui/Button.h"
#include "game/monetization/HongbaoCtrl.h"

namespace game::HongbaoStarter {

void ButtonTixian::Start() {
  // Has to be read before the first Update, which overwrites the scale.
  initScale = GetTransform()->GetLocalScale();
  button_ = GetComponent<engine::Button>();
  if (!button_) return;
  // Whatever the layout wired to the button, this is what it does.
  button_->onClick.Clear();
  button_->onClick.Add(this, &ButtonTixian::OnClick);
}

void ButtonTixian::OnDestroy() {
  if (button_) button_->onClick.Remove(this, &ButtonTixian::OnClick);
}

void ButtonTixian::Update() {
  GetTransform()->SetLocalScale(HongbaoCtrl::isEnable ? initScale : engine::Vector3(0.0f));
}

void ButtonTixian::OnClick() {
  if (!HongbaoCtrl::isEnable) return;
  onShowTixianWin.Invoke();
  // The component may be gone when the player comes back, hence the test of self.
  HongbaoCtrl::ShowTixianWin([self = engine::Ref<ButtonTixian>(this)] {
    if (self) self->onBackFromTixianWin.Invoke();
  });
}

}  // namespace game::HongbaoStarter
