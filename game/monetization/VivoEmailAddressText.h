#pragma once
// The feedback address line of vivo channels: "反馈邮箱:" and the channel's address.
#include "game/monetization/ChannelValueCaption.h"

namespace game {

class VivoEmailAddressText : public ChannelValueCaption {
 protected:
  void Start() override;

 private:
  engine::Routine ShowNextFrame(std::string value);
};

}  // namespace game
