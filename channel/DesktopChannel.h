#pragma once
// The channel on a desktop: stands in for the publisher's SDK behind ADManager, CoreManager,
// TjManager, PayManager and ToolManager, answering from its settings (ChannelSettings).
//
// Like the real SDK it answers later, as messages delivered at the start of a frame on the main
// loop, never inside the call that asked. A full-screen ad runs for its configured seconds of
// real time. Headless it then answers by its settings. In the window (SetInteractive) it stays
// up as a simulated ad the player watches and closes: the window player draws CurrentAd() and
// calls Watch() and Close().
//
// One per World, made on first use; its settings come from channel.json beside the save when
// the preference store is open, else from LoadSettings / UseSettings.
#include "channel/ADManager.h"
#include "channel/ChannelSettings.h"
#include "channel/StatisticsLog.h"
#include "engine/core/World.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace channel {

class DesktopChannel : public engine::WorldSystem {
 public:
  static constexpr const char* kSettingsFileName = "channel.json";
  static constexpr const char* kStatisticsFileName = "statistics.jsonl";

  // The current World's channel.
  static DesktopChannel& Get();
  DesktopChannel();

  // --- settings
  void LoadSettings(const std::filesystem::path& file);
  void UseSettings(ChannelSettings settings);
  const ChannelSettings& Settings() const { return settings_; }

  // --- the simulated full-screen ad, for the window player
  struct SimulatedAd {
    std::string placement;
    AdKind kind = AdKind::Interstitial;
    float secondsLeft = 0;
    // Closing now keeps the reward (a rewarded video closed earlier answers Failed).
    bool canClose = false;
    // The video has ended and the second video is on offer.
    bool canWatchAgain = false;
  };
  // The player waits for the ad instead of it answering by itself.
  void SetInteractive(bool interactive) { interactive_ = interactive; }
  bool IsInteractive() const { return interactive_; }
  std::optional<SimulatedAd> CurrentAd() const;
  // Takes the second video of a finished rewarded ad.
  void Watch();
  // Ends the ad; its answer arrives on the next frame.
  void Close();

  bool IsBannerShown() const { return bannerShown_; }
  // Native ads on screen, by placement.
  const std::map<std::string, engine::Rect>& NativeAds() const { return natives_; }
  struct MessageAd {
    std::string placement;
    engine::Rect showRect;
    std::vector<engine::Rect> clickRects;
  };
  const std::optional<MessageAd>& CurrentMessageAd() const { return message_; }

  // --- statistics: to this file if set, else to statistics.jsonl beside the open save, else
  // in memory only.
  void SetStatisticsFile(std::filesystem::path file) { statisticsFile_ = std::move(file); }
  std::filesystem::path StatisticsFile() const;
  const std::vector<StatisticsEvent>& Statistics() const { return statistics_.Events(); }

  // --- pages: the opener gets the command line built by UrlOpener (the tests watch it).
  using PageOpener = std::function<bool(const std::vector<std::string>& argv)>;
  void SetPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }
  // False when the address was refused or the opener could not start.
  bool OpenPage(const std::string& url);

  int VibrationCount() const { return vibrations_; }

  // --- the SDK operations, called through the managers
  void OpenAd(const std::string& adName, AdCallback callback, AdStartCallback onStart);
  bool IsAdReady(const std::string& adName) const;
  bool IsAdBeOpenInLevel(const std::string& adName, int level) const;
  void OpenNativeAd(const engine::Rect& rect, const std::string& adName, bool whenReady);
  void CloseAd(const std::string& adName);
  std::string GetNativeData(const std::string& adName) const;
  void ShowMessageAd(const std::string& adName, const engine::Rect& showRect,
                     const std::vector<engine::Rect>& clickRects, AdCallback onClose, AdCallback onOpen);
  void CloseMessageAd(const std::string& adName);

  void InitGameConfig(int version);
  std::string GetConfigValue(const std::string& key) const;
  std::string GetCustomSwitch(const std::string& key) const;
  std::string GetChannelValue(const std::string& key) const;
  // A named page without an address in the settings is one the SDK has built in (its privacy
  // policy, its user agreement): with a player in front of it, the page is shown until closed.
  void OpenNamedPage(const std::string& pageKey);
  const std::optional<std::string>& ShownPage() const { return shownPage_; }
  void ClosePage() { shownPage_.reset(); }

  void RecordStatistic(std::string event, std::map<std::string, std::string> params);
  void Vibrate();

  void BeginFrame() override;

 private:
  struct ShowingAd {
    std::string placement;
    AdKind kind = AdKind::Interstitial;
    double endsAt = 0;
    bool playAgain = false;
    bool closing = false;  // Close() was called; its answer is on the way
    AdCallback callback;
  };
  struct Message {
    double due = 0;
    std::function<void()> deliver;
  };

  double Now() const;
  // Delivered at the start of the first frame at or after `delay` seconds of real time.
  void Post(std::function<void()> deliver, double delay = 0);
  void Answer(AdCallback callback, ADResult result, bool playAgain);
  bool AdFinished(const ShowingAd& ad) const { return Now() >= ad.endsAt - 1e-9; }
  void FinishShowingAd(ADResult result, bool playAgain);

  ChannelSettings settings_;
  bool interactive_ = false;
  std::optional<std::string> shownPage_;
  std::optional<ShowingAd> showing_;
  bool bannerShown_ = false;
  std::map<std::string, engine::Rect> natives_;
  std::map<std::string, engine::Rect> waitingNatives_;
  std::optional<MessageAd> message_;
  AdCallback messageOnClose_;
  bool configArrived_ = false;
  std::vector<Message> messages_;
  std::filesystem::path statisticsFile_;
  StatisticsLog statistics_;
  PageOpener pageOpener_;
  int vibrations_ = 0;
};

}  // namespace channel
