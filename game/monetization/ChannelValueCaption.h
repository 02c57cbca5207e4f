#pragma once
// A caption that shows one of the channel's own values (a contact, an address) on the text of
// its object, and takes itself away where the channel has none to show.
#include "engine/core/Engine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class ChannelValueCaption : public engine::Behaviour {
 public:
  // What the development build shows when the channel gives no value, so the line can be seen.
  std::string editorFallback;

 protected:
  std::string ChannelValue(const char* key) const;
  engine::Text* Label() const;
  void RemoveCaption();
};

}  // namespace game
