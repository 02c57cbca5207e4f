/*
 * Fills the caption with the channel's contact, or removes it when the channel is not OPPO, the
 * value is empty or there is no label.
 */
#include "game/monetization/OppoChannelSetting.h"

#include "engine/ui/Text.h"
#include "game/monetization/ZorvAdsManager.h"

#include <fmt/format.h>

namespace game {

void OppoChannelSetting::Start() {
  const std::string value = ZorvAdsManager::IsOppoChannel() ? ChannelValue("QQ") : std::string();
  engine::Text* label = Label();
  if (value.empty() || !label) {
    RemoveCaption();
    return;
  }
  label->SetText(fmt::format("客服QQ:{}", value));
}

}  // namespace game
