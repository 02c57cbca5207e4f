#pragma once
// The upgrade screen's card for one kitchen item: buy the next level with coins, or with a
// rewarded video when the coins do not reach, or the sign that the item is at its best.
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "game/monetization/LumoAnalyticsService.h"

namespace engine {
class Button;
class Feedback;
class Text;
}  // namespace engine

namespace game {

class KitchenUpgradeItem;

class KitchenUpgradeCard : public engine::Behaviour {
 public:
  static constexpr const char* kLevelPrefix = "等级";
  static constexpr const char* kLocation = "KitchenUpgrade";
  static constexpr float kRewardedVideoDelay = 0.5f;
  static constexpr float kUpgradeAfterVideo = 0.5f;

  // Coin purchases since the last interstitial, over all cards; every second one asks for an
  // interstitial. Not saved: it starts over with the game.
  static inline int coinsUpgradeCount = 0;

  // Scene data.
  engine::Ref<KitchenUpgradeItem> KitchenUpgradeItem_ref;
  engine::Ref<engine::Button> coinsUpgrade_Button;
  engine::Ref<engine::Button> freeUpgrade_RV_Button;
  engine::Ref<engine::Button> freeUpgrade_NoRV_Button;
  engine::Ref<engine::Button> maxUpgrade_Button;
  engine::Ref<engine::Text> coinsToUpgrade_text;
  engine::Ref<engine::Text> upgradeLevel_text;
  engine::Ref<engine::Feedback> adNotReady_FB;
  AnalyticsParams parameters;

  void CoinsUpgrade_Button_Clicked();
  void FreeUpgrade_Rv_Button_Clicked();
  void FreeUpgrade_NoRv_Button_Clicked();

  void CheckButtons();
  void OnRewardAdReady(bool available);
  bool IsMaxUpgrade() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnVideoDone();
  void UpdateLevelText();
  void SetVideoButtonsInteractable(bool interactable);
  void LogOffer(const char* event, bool withAdReady);
  // Runs on the ad sequence singleton, so the earned level arrives even if the screen was left.
  static engine::Routine UpgradeAfterVideo(engine::Ref<KitchenUpgradeCard> card, engine::Ref<KitchenUpgradeItem> item);

  // The item whose per-item event this card is subscribed to, so it unsubscribes from the same one.
  engine::Ref<KitchenUpgradeItem> subscribedItem_;

  static inline engine::StaticReset s_reset{[] { coinsUpgradeCount = 0; }};
};

}  // namespace game
