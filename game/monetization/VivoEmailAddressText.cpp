/*
 * Writes the channel's feedback address into its label one frame after start, or removes the
 * caption when the channel is not a vivo one, the address is empty or there is no label.
 */
#include "game/monetization/VivoEmailAddressText.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void VivoEmailAddressText::Start() {
  if (!ZorvAdsManager::IsVivoChannel()) {
    RemoveCaption();
    return;
  }
  std::string value = ChannelValue("Email");
  engine::Log::Debug("邮箱：{}", value);
  if (value.empty() || !Label()) {
    RemoveCaption();
    return;
  }
  StartCoroutine(ShowNextFrame(std::move(value)));
}

// The text is taken by value because the coroutine outlives Start; the label is looked up again
// after the wait, as it may be gone by then.
engine::Routine VivoEmailAddressText::ShowNextFrame(std::string value) {
  co_await engine::NextFrame();
  if (engine::Text* label = Label()) label->SetText("反馈邮箱:" + value);
}

}  // namespace game
