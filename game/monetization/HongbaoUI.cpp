#include "game/monetization/HongbaoUI.h"

#include <fmt/format.h>

namespace game::HongbaoStarter {

void HongbaoUI::Show(BackAction back) {
  handlerBack = std::move(back);
  GetGameObject()->SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
  GetGameObject()->SetActive(false);
  // Taken out first: the action may open another window with an action of its own.
  BackAction back = std::move(handlerBack);
  handlerBack = nullptr;
  if (invokeHandlerBack && back) back();
}

bool HongbaoUI::IsShowing() const { return GetGameObject()->ActiveSelf(); }

std::string HongbaoUI::AmountText(float yuan) { return fmt::format("{:.2f}元", yuan); }

}  // namespace game::HongbaoStarter
