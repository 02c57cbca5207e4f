/*
 * Requests a native message ad from the channel and lets its two answers drive the item's
 * visibility and the caller's callback. Show stores the placement and the callback before the
 * request, because Close and the answers read them. A successful opening drops the callback, so it
 * runs after that request only if a successful close answer comes first.
 */
#include "game/monetization/ZorvMsgItem.h"

#include "channel/ADManager.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

using channel::ADManager;
using channel::ADResult;

void ZorvMsgItem::SetShown(bool shown) { GetTransform()->SetLocalScale(engine::Vector3(shown ? 1.0f : 0.0f)); }

void ZorvMsgItem::Show(const std::string& parm, std::function<void()> newCallback) {
  // On these channels Show returns before touching any state, and newCallback does not run.
  if (ZorvAdsManager::IsSucaiChannel() || ZorvAdsManager::IsCommonChannel() || ZorvAdsManager::IsVivoChannel()) {
    return;
  }
  SetShown(true);
  isClickClosebtn = false;
  if (!ADManager::IsAdReady(parm)) {
    SetShown(false);
    if (newCallback) newCallback();
    return;
  }
  Msg_text = parm;
  _nativeData = NativeData::FromJson(ADManager::GetNativeData(parm));
  if (descTxt) descTxt->SetText(_nativeData.desc);
  callback = std::move(newCallback);

  std::vector<engine::Rect> clickRects;
  for (const auto& rect : clickRectArr) {
    if (rect) clickRects.push_back(rect->GetScreenRect());
  }
  const engine::Rect area = showRect ? showRect->GetScreenRect() : engine::Rect{};
  // The answers may come after this item is gone.
  const engine::Ref<ZorvMsgItem> self(this);
  ADManager::ShowMsgAD(
      parm, area, clickRects,
      [self](ADResult result, const channel::ADInfo&) {
        if (self) self->OnClosed(result == ADResult::Success);
      },
      [self](ADResult result, const channel::ADInfo&) {
        if (self) self->OnOpened(result == ADResult::Success);
      });
}

void ZorvMsgItem::OnOpened(bool success) {
  if (!success) {
    SetShown(false);
    return;
  }
  isOpen = true;
  callback = nullptr;
  // A close requested before the ad opened is carried out now. Close sets the flag again, so it is
  // cleared only afterwards.
  if (isClickClosebtn) {
    CloseNativePanel();
    isClickClosebtn = false;
  } else {
    SetShown(true);
  }
}

void ZorvMsgItem::OnClosed(bool success) {
  if (success) {
    isOpen = false;
    // Moved out and cleared before the call, so a callback that calls Show again can store a new
    // one.
    if (auto pending = std::move(callback)) {
      callback = nullptr;
      pending();
    }
  }
  SetShown(false);
}

void ZorvMsgItem::Close() {
  isClickClosebtn = true;
  ADManager::CloseMSGAD(Msg_text);
  SetShown(false);
}

void ZorvMsgItem::CloseNativePanel() {
  StopAllCoroutines();
  Close();
}

}  // namespace game
