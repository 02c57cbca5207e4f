/*
 * Sits between the game and the channel's ads, statistics and remote settings. Start records the
 * day, then sets off the delayed banner, the loading report, the icon switch and the configuration
 * request. Rewarded videos and interstitials first pass AdsSkipped and an availability test, then
 * report back through the caller's callback, which may run before the call returns. Most state is
 * static, so callers need no instance, while delays run as coroutines on the singleton. Native,
 * push and message items fall back to the scene's defaults through OrDefault.
 */
#include "game/monetization/ZorvAdsManager.h"

#include "channel/ADManager.h"
#include "channel/CoreManager.h"
#include "channel/TjManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/DateTimeText.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/debug/DevOptions.h"
#include "game/monetization/AdDoubleVideoRewardPanel.h"
#include "game/monetization/HongbaoCtrl.h"
#include "game/monetization/OriginAdsRect.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvMsgItem.h"
#include "game/monetization/ZorvPushItem.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>

namespace game {

using channel::ADManager;
using channel::ADResult;
using channel::TjManager;
using engine::Log;

namespace {

// Compares whole names, so "oppo" does not match "opposd"; each variant has to be listed.
bool ChannelIs(std::initializer_list<std::string_view> names) {
  const std::string current = channel::CoreManager::GetChannel();
  return std::find(names.begin(), names.end(), current) != names.end();
}

}  // namespace

// --- channel predicates ------------------------------------------------------------------------

bool ZorvAdsManager::IsOppoChannel() {
  // A development build counts as OPPO, opposd and vivo at once, so these three predicates do not
  // exclude one another.
  return DevOptions::IsDevBuild() || ChannelIs({"oppo", "oppo2", "oppoml", "oppomj"});
}
bool ZorvAdsManager::IsOpposdChannel() { return DevOptions::IsDevBuild() || ChannelIs({"opposd"}); }
bool ZorvAdsManager::IsVivoChannel() { return DevOptions::IsDevBuild() || ChannelIs({"vivo", "vivosd", "vivoml"}); }
bool ZorvAdsManager::Is4399Channel() { return ChannelIs({"ad4399"}); }
bool ZorvAdsManager::IsCommonChannel() { return ChannelIs({"common"}); }
bool ZorvAdsManager::IsSucaiChannel() { return ChannelIs({"sucai"}); }
bool ZorvAdsManager::IsHuaweiChannel() { return ChannelIs({"huawei"}); }
bool ZorvAdsManager::IsMeizuChannel() { return ChannelIs({"meizu"}); }
bool ZorvAdsManager::IsXiaoMiChannel() { return ChannelIs({"xiaomily", "xiaomi"}); }
bool ZorvAdsManager::IsZTGChannel() {
  // Defined by exclusion: a channel name not listed here counts, including an empty one. The
  // development build has no special case.
  return !ChannelIs({"xiaomily", "xiaomi", "meizu", "oppo", "vivo", "common", "sucai", "huawei", "ad4399"});
}
bool ZorvAdsManager::IsTest() {
  if (DevOptions::IsDevBuild() || IsSucaiChannel()) return true;
  const std::string prjid = channel::CoreManager::GetPrjid();
  return std::find(testProjectIds.begin(), testProjectIds.end(), prjid) != testProjectIds.end();
}

// The development build is not included; isRewardedAvailable handles it separately.
bool ZorvAdsManager::AdsSkipped() { return DevOptions::NoAds || IsSucaiChannel() || IsCommonChannel(); }

int ZorvAdsManager::GlobalLevel() { return SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum(); }

// --- start-up ----------------------------------------------------------------------------------

void ZorvAdsManager::Start() {
  // The first-of-day flag is set before any other start-up work begins.
  InitData();
  StartCoroutine(ShowBannerLater());
  OnLoading();
  StartCoroutine(RefreshADIconSwitch());
  // The configuration values ("jg", "hbsh") can be read only once they have been fetched.
  GetGameParamInfo();
}

engine::Routine ZorvAdsManager::ShowBannerLater() {
  co_await engine::Seconds(2.0f);
  showBanner();
}

engine::Routine ZorvAdsManager::RefreshADIconSwitch() {
  co_await engine::NextFrame();
  if (DevOptions::IsDevBuild()) {
    showADIcon = false;
  } else {
    // The counter rises before each read, so 0 to 3 pass the test and a limit of 3 allows four
    // reads, 3 s apart. It is static and not reset here, so a second run continues the count.
    while (CurRequsetTimes <= RequestTimes) {
      ++CurRequsetTimes;
      const std::string value = channel::CoreManager::GetCustomSwitch("vlogo");
      // Any other answer counts as a failed read. If all of them fail, showADIcon keeps the value
      // it had, which is true after a static reset.
      if (value == "0" || value == "1") {
        showADIcon = value == "1";
        break;
      }
      Log::Debug("视频图标 获取失败{}", CurRequsetTimes);
      co_await engine::RealSeconds(3.0f);
    }
  }
  Log::Debug("视频图标开关:{}", showADIcon);
  // Raised on each way out, including the development build and failed reads, so that listening
  // icons settle in every case.
  OnGetADIconSwitch.Invoke();
}

// --- ads ---------------------------------------------------------------------------------------

bool ZorvAdsManager::isRewardedAvailable(const std::string& place) {
  bool ready = true;
  // Skipped ads count as ready, so the offers stay visible and showRewarded can grant them without
  // a video.
  if (!AdsSkipped()) ready = DevOptions::IsDevBuild() ? isInternetReady : ADManager::IsAdReady(place);
  Log::Debug("广告是否准备好：{},{}", place, ready);
  return ready;
}

bool ZorvAdsManager::isRewardedAvailableImmediately_event(const std::string& place) {
  const bool ready = isRewardedAvailable(place);
  // Skipped ads are left out of the report because no video stands behind them. Each call that
  // finds one ready reports again, so this is not a test to repeat every frame.
  if (ready && !AdsSkipped()) OnShowRewardedVideoBtn(place);
  return ready;
}

void ZorvAdsManager::showRewarded(const std::string& place, std::function<void(bool, bool)> onCloseCallback) {
  if (AdsSkipped()) {
    // The reward is granted at once, with no video and no second one, before showRewarded returns.
    if (onCloseCallback) onCloseCallback(true, false);
    return;
  }
  if (!isRewardedAvailable(place)) {
    Log::Debug("准备打开视频 视频没有准备好{}", place);
    if (onCloseCallback) onCloseCallback(false, false);
    return;
  }
  Log::Debug("准备打开视频{}", place);
  // The callback is captured by value because the ad can close long after this function has
  // returned.
  ADManager::OpenAd(place, [onCloseCallback](ADResult result, const channel::ADInfo& info) {
    const bool playAgain = info.GetIsPlayAgain();
    Log::Debug("打开视频{},二次广告：{}", result == ADResult::Success ? "成功" : "失败", playAgain);
    if (onCloseCallback) onCloseCallback(result == ADResult::Success, playAgain);
    // The reward is handed over first, then the panel is scheduled. A development build schedules
    // it after each opened ad, whatever the result.
    if (playAgain || DevOptions::IsDevBuild()) {
      ZorvAdsManager* self = Instance();
      self->StartCoroutine(self->ShowDoubleRewardPanelLater());
    }
  });
}

engine::Routine ZorvAdsManager::ShowDoubleRewardPanelLater() {
  co_await engine::Seconds(kDoubleRewardPanelDelay);
  // Looked up after the delay, since the scene and its panel may have changed while waiting.
  VoskGameManager* vosk = VoskGameManager::instance.Get();
  if (AdDoubleVideoRewardPanel* panel = vosk ? vosk->adDoubleVideoRewardPanel.Get() : nullptr) panel->Show();
}

bool ZorvAdsManager::showInterstitial(const std::string& place, std::function<void(bool)> onCloseCallback) {
  // During the pause the callback is not called; the false return is the only signal, so a caller
  // must not wait for the callback.
  if (!canShowInterstitial) return false;
  // Skipped ads report true and a placement closed at this level reports false. Both call back at
  // once and return false, because nothing was opened.
  bool outcome = true;
  if (!AdsSkipped()) {
    if (ADManager::IsAdBeOpenInLevel(place, GlobalLevel())) {
      Log::Debug("准备打开插屏{}", place);
      ADManager::OpenAd(place, [place, onCloseCallback](ADResult result, const channel::ADInfo&) {
        Log::Debug("打开插屏{},result:{}", place, channel::ToString(result));
        // A player who has just sat through one interstitial is not shown the next at once.
        if (result == ADResult::Success && InstanceIfAny()) SetInterstitialTime();
        if (onCloseCallback) onCloseCallback(result == ADResult::Success);
      });
      return true;
    }
    outcome = false;
  }
  if (onCloseCallback) onCloseCallback(outcome);
  return false;
}

void ZorvAdsManager::SetInterstitialTime() {
  ZorvAdsManager* self = Instance();
  self->StartCoroutine(self->PauseInterstitials());
}

engine::Routine ZorvAdsManager::PauseInterstitials() {
  canShowInterstitial = false;
  // Counted in real time, so the pause also runs out while game time is stopped.
  co_await engine::RealSeconds(kInterstitialPause);
  canShowInterstitial = true;
}

void ZorvAdsManager::showBanner() {
  // Tests only the no-ads switch, not AdsSkipped, so the channels that skip videos still open the
  // banner.
  if (!DevOptions::NoAds) ADManager::OpenAd(banner);
}

// Not tied to the switch, so a banner opened before ads were turned off can still be closed.
void ZorvAdsManager::hideBanner() { ADManager::CloseAd(banner); }

// The member pointer lets one template serve all three default fields. The result is null when
// neither an item nor a manager with a default exists, and the callers then do nothing.
template <typename T>
T* ZorvAdsManager::OrDefault(T* given, engine::Ref<T> ZorvAdsManager::*defaultField) {
  if (given) return given;
  ZorvAdsManager* self = InstanceIfAny();
  return self ? (self->*defaultField).Get() : nullptr;
}

void ZorvAdsManager::showOriginAds(OriginAdsRect* specify_originAds, const std::string& place) {
  if (OriginAdsRect* target = OrDefault(specify_originAds, &ZorvAdsManager::originAds)) target->ShowAds(place);
}

// Closes by placement name, so it needs neither the rectangle that was used nor a manager.
void ZorvAdsManager::hideOriginAds(const std::string& place) { OriginAdsRect::CloseAds(place); }

void ZorvAdsManager::showZorvPushItem(ZorvPushItem* item) {
  if (ZorvPushItem* target = OrDefault(item, &ZorvAdsManager::zorvPushItem)) target->Show();
}

void ZorvAdsManager::hideZorvPushItem(ZorvPushItem* item) {
  // An item passed to showZorvPushItem has to be passed here too; without it the default one is
  // closed.
  if (ZorvPushItem* target = OrDefault(item, &ZorvAdsManager::zorvPushItem)) target->Close();
}

void ZorvAdsManager::showMsgPushItem(ZorvMsgItem* item) {
  if (ZorvMsgItem* target = OrDefault(item, &ZorvAdsManager::zorvMsgItem)) target->Show(load_msg, nullptr);
}

void ZorvAdsManager::hideMsgPushItem(ZorvMsgItem* item) {
  if (ZorvMsgItem* target = OrDefault(item, &ZorvAdsManager::zorvMsgItem)) target->Close();
}

void ZorvAdsManager::GetGameParamInfo() {
  // Set before the request, so an immediate answer is not missed. PlatformUtil::GetGameConfigs
  // assigns this same slot, and the later assignment is the one in force.
  channel::CoreManager::getGameConfigCallFun = [](bool result) {
    // Stays false after a failed answer, unlike PlatformUtil::IsGameParamsGot, which turns true on
    // any answer.
    gameParamsGot = result;
    Log::Debug("GetGameParamInfo,result: {},jg:{}", result, channel::CoreManager::GetConfigValue("jg"));
  };
  channel::CoreManager::InitGameConfig(1);
}

void ZorvAdsManager::CheckHongbao(bool isGot) {
  // IsOpposdChannel is true in a development build, so the check runs there as well.
  if (IsOpposdChannel()) HongbaoStarter::HongbaoCtrl::CheckShowHongbao(isGot);
}

void ZorvAdsManager::InitData(GameTimeController::DateTime now) {
  TimeEnterGameToday = now;
  // Rounding down to whole days drops the time, so two starts on the same day compare as equal.
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
  const CalendarDate today{static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day())};
  const CalendarDate last =
      StoredCalendarDate(engine::PlayerPrefs::GetString(s_LastTimeEnterGameToday_Key, "0001-01-01"));
  // Has to be decided before the stored date is overwritten below. The default of year 1 makes a
  // player's first start count; a second start on the same day does not, as equal dates are not
  // greater.
  IsFirstTimeEnterGameToday = today > last;
  const auto [year, month, day] = today;
  // Zero-padded to the same shape as the default above, for StoredCalendarDate to read back.
  engine::PlayerPrefs::SetString(s_LastTimeEnterGameToday_Key, fmt::format("{:04}-{:02}-{:02}", year, month, day));
  engine::PlayerPrefs::Save();
}

// --- statistics --------------------------------------------------------------------------------

void ZorvAdsManager::OnLoading() {
  Log::Debug("--OnLoading ");
  TjManager::TJCustomEvent("app_loading_show");
}

void ZorvAdsManager::OnHome() {
  Log::Debug("--OnHome ");
  TjManager::TJCustomEvent("app_home_show");
}

void ZorvAdsManager::OnLevelStart(int level) {
  Log::Debug("--OnLevelStart level:{}", level);
  TjManager::StartLevel(std::to_string(level));
}

void ZorvAdsManager::OnLevelWin(int level) {
  Log::Debug("--OnLevelWin level:{}", level);
  TjManager::FinishLevel(std::to_string(level), "0");
}

void ZorvAdsManager::OnSelf_inGame(int level, int complete) {
  Log::Debug("--self_inGame level:{}, complete:{}", level, complete);
  // Numbers are sent as text, as in the other reports here: level 7 and complete 2 become "7" and
  // "2".
  TjManager::TJCustomEvent("self_inGame", {{"level", std::to_string(level)}, {"complete", std::to_string(complete)}});
}

void ZorvAdsManager::OnSelf_sign(int day, int way) {
  Log::Debug("--self_daily day:{}, way:{}", day, way);
  TjManager::TJCustomEvent("self_daily", {{"days", std::to_string(day)}, {"claim_way", std::to_string(way)}});
}

void ZorvAdsManager::OnSelf_fixture(const std::string& key, int level) {
  Log::Debug("--self_fixture {},level:{}", key, level);
  // Here the key is the parameter's name, not its value: "sofa" at level 3 is sent as sofa = "3".
  TjManager::TJCustomEvent("self_fixture", {{key, std::to_string(level)}});
}

void ZorvAdsManager::OnShowRewardedVideoBtn(const std::string& tag) {
  TjManager::TJCustomEvent("ad_video_ready", {{"ad_pos", tag}});
}

}  // namespace game
