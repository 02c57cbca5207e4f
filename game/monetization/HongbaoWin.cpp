/*
 * Shows the fixed new-player amount and, on a claim, adds it to the shared HongbaoData record and
 * saves that before any window changes. The claim listener is attached only while the window is
 * enabled.
 */
#include "game/monetization/HongbaoWin.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/monetization/HongbaoData.h"
#include "game/monetization/HongbaoUIs.h"
#include "game/monetization/TixianWin.h"

namespace game::HongbaoStarter {

void HongbaoWin::OnEnable() {
  if (btnClaim) btnClaim->onClick.Add(this, &HongbaoWin::OnClick_ButtonClaim);
}

void HongbaoWin::OnDisable() {
  if (btnClaim) btnClaim->onClick.Remove(this, &HongbaoWin::OnClick_ButtonClaim);
}

void HongbaoWin::Show(BackAction back) {
  HongbaoUI::Show(std::move(back));
  if (txtAmount) txtAmount->SetText(AmountText(HongbaoData::NEW_USER_HONGBAO));
}

void HongbaoWin::OnClick_ButtonClaim() {
  HongbaoData& data = HongbaoData::inst();
  data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
  data.gotNewUserHongbao = true;
  data.Save();
  // Copied before Hide(false), which clears handlerBack without running it; the cash-out window
  // takes the action over.
  BackAction back = handlerBack;
  Hide(false);
  if (HongbaoUIs* uis = HongbaoUIs::Instance()) uis->Show<TixianWin>(std::move(back));
}

}  // namespace game::HongbaoStarter
