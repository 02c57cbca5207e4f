#pragma once
// The customer-service line of OPPO channels: "客服QQ:" and the channel's contact.
#include "game/monetization/ChannelValueCaption.h"

namespace game {

class OppoChannelSetting : public ChannelValueCaption {
 protected:
  void Start() override;
};

}  // namespace game
