/*
 * Building blocks for captions: look a value up, find the text to fill, or destroy the whole
 * object.
 */
#include "game/monetization/ChannelValueCaption.h"

#include "channel/CoreManager.h"
#include "engine/ui/Text.h"
#include "game/debug/DevOptions.h"

namespace game {

std::string ChannelValueCaption::ChannelValue(const char* key) const {
  std::string value = channel::CoreManager::getConfigVigameValue(key);
  // In other builds an empty value stays empty, which tells the caller there is nothing to show.
  if (value.empty() && DevOptions::IsDevBuild()) value = editorFallback;
  return value;
}

engine::Text* ChannelValueCaption::Label() const { return GetGameObject()->GetComponent<engine::Text>(); }

void ChannelValueCaption::RemoveCaption() { engine::Destroy(GetGameObject()); }

}  // namespace game
