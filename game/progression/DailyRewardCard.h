#pragma once
// The look of one daily-reward card: already rewarded (tick), the next one to claim (highlight
// and sweeping clock), or a later one.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class DailyRewardSystem;
class FlyingCoins;

class DailyRewardCard : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Button>> allButtonComps;
  engine::Ref<engine::Image> nextReward_Image;
  engine::Ref<engine::Image> white_Image;
  engine::Ref<engine::Image> tick_Image;
  engine::Ref<engine::Image> radial_Image;
  engine::Ref<DailyRewardSystem> dailyRewardSystem;
  std::vector<engine::Ref<FlyingCoins>> collectingCoins;

  void IsRewarded();
  void IsNext();
  void IsLater();
  void AnimateCoins();

 protected:
  // Finds the system among the parents and sends the coins to its counter.
  void OnEnable() override;
};

}  // namespace game
