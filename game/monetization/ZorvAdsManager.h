#pragma once
// The one class that talks to the channel's ads and statistics: placement names, the channel
// predicates that switch per-channel behaviour, rewarded videos, interstitials, banner, native
// and push ads, the statistics reports, and the video-icon switch read from the channel.
#include "game/core/GameTimeController.h"
#include "game/core/GenericSingleton.h"
#include "game/debug/DevOptions.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class OriginAdsRect;
class ZorvMsgItem;
class ZorvPushItem;

class ZorvAdsManager : public GenericSingleton<ZorvAdsManager> {
 public:
  // --- placements: interstitials
  static constexpr const char* exit_game = "exit_game";
  static constexpr const char* game_win = "game_win";
  static constexpr const char* game_fail = "game_fail";
  static constexpr const char* activity_win = "activity_win";
  static constexpr const char* level_win = "level_win";
  static constexpr const char* level_fail = "level_fail";
  static constexpr const char* activity_fail = "activity_fail";
  static constexpr const char* extra_win = "extra_win";
  static constexpr const char* extra_fail = "extra_fail";
  // --- placements: rewarded videos (themed levels share the customisation placement, the
  // multiplier and the try-it buttons share one too)
  static constexpr const char* skin_mfzs = "skin_mfzs";
  static constexpr const char* sign_mfzs = "sign_mfzs";
  static constexpr const char* dj_mfzs = "dj_mfzs";
  static constexpr const char* themeLevel = "skin_mfzs";
  static constexpr const char* celebration = "fast_mfzs";
  static constexpr const char* choose = "fast_mfzs";
  // --- fixed placements
  static constexpr const char* banner = "banner";
  static constexpr const char* mini_video = "mini_video";
  static constexpr const char* load_msg = "load_msg";

  static inline bool showADIcon = true;
  // Raised once showADIcon has been settled.
  static inline engine::Event<> OnGetADIconSwitch;
  static inline int RequestTimes = 3;
  static inline int CurRequsetTimes = 0;
  static inline bool canShowInterstitial = true;
  // The ad readiness reported in the development build: on, so a tester sees every rewarded
  // offer; the debug key of ExitDetector toggles it to see the game without videos.
  static inline bool isInternetReady = false;
  static inline std::optional<GameTimeController::DateTime> TimeEnterGameToday;
  static inline bool IsFirstTimeEnterGameToday = false;
  // The publisher's test project ids (IsTest).
  static inline std::vector<std::string> testProjectIds;

  static constexpr const char* s_LastTimeEnterGameToday_Key = "lastTimeEnterGameToday";
  static constexpr float kInterstitialPause = 10.0f;
  static constexpr float kDoubleRewardPanelDelay = 2.0f;

  // The default native-ad rectangle, push item and message item of the scene.
  engine::Ref<ZorvPushItem> zorvPushItem;
  engine::Ref<ZorvMsgItem> zorvMsgItem;
  engine::Ref<OriginAdsRect> originAds;

  // --- ads
  // onCloseCallback(reward earned, second video taken).
  static void showRewarded(const std::string& place, std::function<void(bool, bool)> onCloseCallback);
  // True only when an interstitial was opened; the callback is told whether it succeeded.
  static bool showInterstitial(const std::string& place, std::function<void(bool)> onCloseCallback = {});
  static bool isRewardedAvailable(const std::string& place);
  // Also reports "ad_video_ready" when the channel says a video is ready.
  static bool isRewardedAvailableImmediately_event(const std::string& place);
  static void showBanner();
  static void hideBanner();
  static void showOriginAds(OriginAdsRect* specify_originAds, const std::string& place);
  static void hideOriginAds(const std::string& place);
  static void showZorvPushItem(ZorvPushItem* item = nullptr);
  static void hideZorvPushItem(ZorvPushItem* item = nullptr);
  static void showMsgPushItem(ZorvMsgItem* item = nullptr);
  static void hideMsgPushItem(ZorvMsgItem* item = nullptr);
  // Interstitials pause for 10 s of real time; every interstitial the player has seen starts
  // this pause when it closes.
  static void SetInterstitialTime();
  // Fetches the remote configuration and logs its "jg" value.
  static void GetGameParamInfo();
  // Whether that configuration has arrived and succeeded.
  static inline bool gameParamsGot = false;
  // On "opposd" only: the red-packet check, told whether the configuration has arrived.
  static void CheckHongbao(bool isGot);
  // Records whether this start is the first of the day, and stores today's date, by the game
  // clock: the network time once it is in, else the device's. Run when the manager starts,
  // together with the banner, the loading report, the video-icon switch and the configuration
  // fetch.
  static void InitData(GameTimeController::DateTime now = GameTimeController::Now());

  // --- statistics
  static void OnLoading();
  static void OnHome();
  static void OnLevelStart(int level);
  static void OnLevelWin(int level);
  static void OnSelf_inGame(int level, int complete);
  static void OnSelf_sign(int day, int way);
  static void OnSelf_fixture(const std::string& key, int level);
  static void OnShowRewardedVideoBtn(const std::string& tag);

  // --- channel predicates
  static bool IsOppoChannel();
  static bool IsOpposdChannel();
  static bool IsVivoChannel();
  static bool Is4399Channel();
  static bool IsCommonChannel();
  static bool IsSucaiChannel();
  static bool IsHuaweiChannel();
  static bool IsMeizuChannel();
  static bool IsXiaoMiChannel();
  static bool IsZTGChannel();
  static bool IsTest();

 protected:
  void Start() override;

 private:
  // No-ads switch, or a channel on which every ad is skipped with its reward.
  static bool AdsSkipped();
  static int GlobalLevel();
  // The given item, else the scene's default one.
  template <typename T>
  static T* OrDefault(T* given, engine::Ref<T> ZorvAdsManager::*defaultField);
  engine::Routine ShowBannerLater();
  engine::Routine RefreshADIconSwitch();
  engine::Routine PauseInterstitials();
  engine::Routine ShowDoubleRewardPanelLater();

  static inline engine::StaticReset s_reset{[] {
    showADIcon = true;
    CurRequsetTimes = 0;
    canShowInterstitial = true;
    isInternetReady = DevOptions::IsDevBuild();
    TimeEnterGameToday.reset();
    IsFirstTimeEnterGameToday = false;
    gameParamsGot = false;
  }};
};

}  // namespace game
