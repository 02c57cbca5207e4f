/*
 * Puts a message on screen and lets it remove itself. Show instantiates the resource anew for each
 * call and passes the text to ShowMsg, which starts the HideLater coroutine. That coroutine ends
 * by destroying the object, so the pointer Show returns is good only until the fade is over.
 */
#include "game/monetization/HongbaoFloatTips.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monetization/HongbaoUIs.h"

#include <algorithm>

namespace game::HongbaoStarter {

HongbaoFloatTips* HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds) {
  const std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(kResourceName);
  if (!prefab || !prefab->IsValid()) {
    engine::Log::Warning("red packets: no \"{}\" resource; the message \"{}\" is not shown", kResourceName, msg);
    return nullptr;
  }
  engine::GameObject* root = engine::Instantiate(*prefab);
  auto* tips = root->GetComponent<HongbaoFloatTips>();
  if (!tips) {
    engine::Log::Warning("red packets: the \"{}\" resource has no message on its root", kResourceName);
    engine::Destroy(root);
    return nullptr;
  }
  tips->ShowMsg(msg, delayHideSeconds);
  return tips;
}

void HongbaoFloatTips::Awake() {
  // Above everything, the red-packet overlay included: the message answers a tap on it.
  const int order = HongbaoUIs::OrderAboveAll(HongbaoUIs::kMinimumSortingOrder, nullptr);
  // The dimming mask goes just under the text. With no canvas above 1000, the mask gets 1001 and
  // the message 1002.
  if (mask) mask->SetSortingOrder(order);
  if (canvas) canvas->SetSortingOrder(order + 1);
}

void HongbaoFloatTips::ShowMsg(const std::string& msg, float delayHideSeconds) {
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  if (canvasGroupMask) canvasGroupMask->SetAlpha(1.0f);
  if (txtMsg) txtMsg->SetText(msg);
  // Drops a countdown already running on this object, which would otherwise destroy it before the
  // new message had its full delay.
  StopAllCoroutines();
  StartCoroutine(HideLater(delayHideSeconds));
}

engine::Routine HongbaoFloatTips::HideLater(float delay) {
  co_await engine::RealSeconds(delay);
  engine::RectTransform* text = txtMsg ? txtMsg->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
  const engine::Vector2 start = text ? text->GetAnchoredPosition() : engine::Vector2(0.0f);
  for (float elapsed = 0.0f; elapsed < kHideSeconds;) {
    co_await engine::NextFrame();
    // Clamped so the last step lands exactly on progress 1. At 0.25 s of the 0.5 s, progress is
    // 0.5: the text has risen 50 and alpha is 0.5.
    elapsed = std::min(elapsed + engine::Time::UnscaledDeltaTime(), kHideSeconds);
    const float progress = elapsed / kHideSeconds;
    if (text) text->SetAnchoredPosition(start + engine::Vector2(0.0f, kRise * progress));
    if (canvasGroup) canvasGroup->SetAlpha(1.0f - progress);
    if (canvasGroupMask) canvasGroupMask->SetAlpha(1.0f - progress);
  }
  engine::Destroy(GetGameObject());
}

}  // namespace game::HongbaoStarter
