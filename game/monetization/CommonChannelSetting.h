#pragma once
// The "common" channel is a build without ads for the publisher's own use: on its first start
// the balance becomes 99999 coins, once per installation.
#include "engine/core/Engine.h"

namespace game {

class CommonChannelSetting : public engine::Behaviour {
 public:
  static constexpr const char* CommonChannelSettingStr = "CommonChannelSettingStr";
  static constexpr int kGrantedCoins = 99999;
  static inline engine::Ref<CommonChannelSetting> instance;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
