/*
 * Simulates ads, configuration, pages and statistics from one ChannelSettings object. Requests
 * change the state at once, but their callbacks are queued by Post or held in showing_, and
 * BeginFrame runs them later. BeginFrame must therefore run every frame: it delivers due messages
 * first, then ends a full-screen ad whose time is up, then places native ads that were waiting.
 * One full-screen ad and one message ad can exist at a time, while native ads are kept per
 * placement.
 */
#include "channel/DesktopChannel.h"

#include "channel/CoreManager.h"
#include "channel/UrlOpener.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace channel {

DesktopChannel& DesktopChannel::Get() { return engine::World::Current().GetSystem<DesktopChannel>(); }

// The settings file is looked for only here, so the preference store has to be open before the
// first Get() in a World. Otherwise the defaults stay until LoadSettings or UseSettings is called.
DesktopChannel::DesktopChannel() : pageOpener_(&UrlOpener::Spawn) {
  if (engine::PlayerPrefs::IsOpen()) LoadSettings(engine::PlayerPrefs::Directory() / kSettingsFileName);
}

void DesktopChannel::LoadSettings(const std::filesystem::path& file) { UseSettings(ChannelSettings::Load(file)); }

// Replaces the settings as a whole. An ad already showing keeps its kind and end time, but its
// result is looked up when it ends, so it follows the new settings.
void DesktopChannel::UseSettings(ChannelSettings settings) { settings_ = std::move(settings); }

double DesktopChannel::Now() const { return engine::World::Current().RealtimeSinceStartup(); }

void DesktopChannel::Post(std::function<void()> deliver, double delay) {
  messages_.push_back({Now() + delay, std::move(deliver)});
}

// An empty callback queues nothing, so callers pass theirs on unchecked. The callback is moved
// into the message and stays valid after the caller has returned.
void DesktopChannel::Answer(AdCallback callback, ADResult result, bool playAgain) {
  if (!callback) return;
  Post([callback = std::move(callback), result, playAgain] { callback(result, ADInfo(playAgain)); });
}

// The due messages are moved out of messages_ before any of them runs, because a callback may call
// Post and grow that vector during the loop. The stable partition keeps messages in posting order,
// which is how an ad's start callback comes before its answer. The 1e-9 tolerance absorbs rounding
// in the sum of time and delay.
void DesktopChannel::BeginFrame() {
  const double now = Now();
  // Messages posted while these are delivered wait for the next frame.
  std::vector<Message> due;
  auto notDue = std::stable_partition(messages_.begin(), messages_.end(),
                                      [now](const Message& m) { return m.due <= now + 1e-9; });
  std::move(messages_.begin(), notDue, std::back_inserter(due));
  messages_.erase(messages_.begin(), notDue);
  for (Message& message : due) message.deliver();

  // Only the headless channel ends an ad by itself. The closing check leaves an ad that Close()
  // has ended to its queued message, so that it answers once.
  if (showing_ && !showing_->closing && !interactive_ && AdFinished(*showing_)) {
    const AdPlacementSettings& ad = settings_.Ad(showing_->placement);
    FinishShowingAd(ad.succeeds ? ADResult::Success : ADResult::Failed,
                    showing_->kind == AdKind::Rewarded && ad.playAgain);
  }
  // Readiness comes from the settings, so a waiting native ad appears in the first frame after
  // settings that make its placement ready. erase returns the next iterator, which keeps the loop
  // valid.
  for (auto it = waitingNatives_.begin(); it != waitingNatives_.end();) {
    if (IsAdReady(it->first)) {
      natives_[it->first] = it->second;
      it = waitingNatives_.erase(it);
    } else {
      ++it;
    }
  }
  UrlOpener::ReapFinished();
}

// Needs showing_ to hold an ad. It is moved out and reset before the callback runs, so the
// callback can open the next ad without being told that one is still showing.
void DesktopChannel::FinishShowingAd(ADResult result, bool playAgain) {
  ShowingAd ad = std::move(*showing_);
  showing_.reset();
  engine::Log::Debug("desktop channel: {} ad {} answered {}{}", ToString(ad.kind), ad.placement,
                    ToString(result), playAgain ? " with the second video" : "");
  if (ad.callback) ad.callback(result, ADInfo(playAgain));
}

// --- ads ------------------------------------------------------------------------------------

void DesktopChannel::OpenAd(const std::string& adName, AdCallback callback, AdStartCallback onStart) {
  const AdKind kind = settings_.KindOf(adName);
  if (!IsAdReady(adName)) {
    engine::Log::Debug("desktop channel: no {} ad ready for {}", ToString(kind), adName);
    Answer(std::move(callback), ADResult::NotReady, false);
    return;
  }
  // A banner has no running time and does not occupy showing_, so it can be opened while a
  // full-screen ad is up.
  if (kind == AdKind::Banner) {
    bannerShown_ = true;
    if (onStart) Post(std::move(onStart));
    Answer(std::move(callback), ADResult::Success, false);
    return;
  }
  // A second full-screen ad is turned down, not queued. Its caller gets NotReady, and the ad on
  // screen carries on.
  if (showing_) {
    engine::Log::Debug("desktop channel: {} asked for while {} is showing", adName, showing_->placement);
    Answer(std::move(callback), ADResult::NotReady, false);
    return;
  }
  const float seconds = settings_.Ad(adName).seconds;
  engine::Log::Debug("desktop channel: showing {} ad {} for {} s", ToString(kind), adName, seconds);
  // The end is a point in real time: opened at 10.0 s with 3 seconds to run, the ad ends at 13.0.
  // The callback stays with the ad until FinishShowingAd takes it.
  showing_ = ShowingAd{adName, kind, Now() + seconds, false, false, std::move(callback)};
  if (onStart) Post(std::move(onStart));
}

std::optional<DesktopChannel::SimulatedAd> DesktopChannel::CurrentAd() const {
  if (!showing_) return std::nullopt;
  const bool finished = AdFinished(*showing_);
  SimulatedAd ad;
  ad.placement = showing_->placement;
  ad.kind = showing_->kind;
  ad.secondsLeft = static_cast<float>(std::max(0.0, showing_->endsAt - Now()));
  // Interstitials can be closed from the start, rewarded videos only once their time is up. The
  // second video is offered once, since Watch() sets playAgain.
  ad.canClose = showing_->kind != AdKind::Rewarded || finished;
  ad.canWatchAgain = showing_->kind == AdKind::Rewarded && finished && !showing_->playAgain &&
                     settings_.Ad(showing_->placement).playAgain;
  return ad;
}

void DesktopChannel::Watch() {
  const auto current = CurrentAd();
  if (!current || !current->canWatchAgain || showing_->closing) return;
  showing_->playAgain = true;
  showing_->endsAt = Now() + settings_.Ad(showing_->placement).seconds;
}

void DesktopChannel::Close() {
  if (!showing_ || showing_->closing) return;
  showing_->closing = true;
  // Decided now, not on delivery: a rewarded video ending at 13.0 and closed at 12.9 counts as
  // skipped even if the next frame starts at 13.1.
  const bool skipped = showing_->kind == AdKind::Rewarded && !AdFinished(*showing_);
  const bool succeeds = settings_.Ad(showing_->placement).succeeds && !skipped;
  const bool playAgain = showing_->playAgain;
  Post([this, succeeds, playAgain] {
    if (showing_) FinishShowingAd(succeeds ? ADResult::Success : ADResult::Failed, playAgain);
  });
}

bool DesktopChannel::IsAdReady(const std::string& adName) const { return settings_.Ad(adName).ready; }

bool DesktopChannel::IsAdBeOpenInLevel(const std::string& adName, int level) const {
  return level >= settings_.Ad(adName).openFromLevel;
}

void DesktopChannel::OpenNativeAd(const engine::Rect& rect, const std::string& adName, bool whenReady) {
  if (IsAdReady(adName)) {
    natives_[adName] = rect;
  } else if (whenReady) {
    waitingNatives_[adName] = rect;
  } else {
    engine::Log::Debug("desktop channel: no native ad ready for {}", adName);
  }
}

// Withdraws a native ad whether it is on screen or still waiting. A full-screen ad is not
// affected; that one ends through Close() or its time.
void DesktopChannel::CloseAd(const std::string& adName) {
  if (settings_.KindOf(adName) == AdKind::Banner) bannerShown_ = false;
  natives_.erase(adName);
  waitingNatives_.erase(adName);
}

std::string DesktopChannel::GetNativeData(const std::string& adName) const {
  const AdPlacementSettings& ad = settings_.Ad(adName);
  const nlohmann::json data{{"id", ad.nativeId}, {"title", ad.title}, {"desc", ad.desc}, {"button", ad.button}};
  // The replace handler substitutes broken UTF-8 in the configured texts, where the default
  // handler would throw.
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DesktopChannel::ShowMessageAd(const std::string& adName, const engine::Rect& showRect,
                                   const std::vector<engine::Rect>& clickRects, AdCallback onClose,
                                   AdCallback onOpen) {
  if (!IsAdReady(adName)) {
    Answer(std::move(onOpen), ADResult::NotReady, false);
    return;
  }
  // One message ad at a time: a new one replaces the one on screen, which reports its close.
  if (message_) Answer(std::move(messageOnClose_), ADResult::Success, false);
  message_ = MessageAd{adName, showRect, clickRects};
  // Stored only after the replaced ad's callback has been moved into its answer; earlier, it would
  // overwrite that callback.
  messageOnClose_ = std::move(onClose);
  Answer(std::move(onOpen), ADResult::Success, false);
}

// Closing a placement other than the one on screen is ignored, so a late close cannot take down
// the ad that replaced it.
void DesktopChannel::CloseMessageAd(const std::string& adName) {
  if (!message_ || message_->placement != adName) return;
  message_.reset();
  Answer(std::move(messageOnClose_), ADResult::Success, false);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  messageOnClose_ = nullptr;
}

// --- configuration and identity -------------------------------------------------------------

void DesktopChannel::InitGameConfig(int version) {
  engine::Log::Debug("desktop channel: configuration version {} asked for", version);
  Post([this] {
    // Set before the callback runs, so the callback can already read values through
    // GetConfigValue. An unavailable answer also hides values that an earlier request had made
    // readable.
    configArrived_ = settings_.configAvailable;
    // Copied: the callback may install another one.
    const auto callback = CoreManager::getGameConfigCallFun;
    if (callback) callback(settings_.configAvailable);
  });
}

namespace {
std::string Lookup(const std::map<std::string, std::string>& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}
}  // namespace

std::string DesktopChannel::GetConfigValue(const std::string& key) const {
  return configArrived_ ? Lookup(settings_.config, key) : std::string();
}

std::string DesktopChannel::GetCustomSwitch(const std::string& key) const { return Lookup(settings_.switches, key); }

std::string DesktopChannel::GetChannelValue(const std::string& key) const {
  return Lookup(settings_.channelValues, key);
}

// --- pages, statistics, device --------------------------------------------------------------

bool DesktopChannel::OpenPage(const std::string& url) {
  const auto command = UrlOpener::BuildCommand(url);
  if (!command) {
    engine::Log::Warning("desktop channel: refusing to open {:?}: pages open only from http or https addresses without spaces", url);
    return false;
  }
  return pageOpener_ && pageOpener_(*command);
}

// A configured address goes to OpenPage even in the window; shownPage_ is set only when there is
// no address and a player is present.
void DesktopChannel::OpenNamedPage(const std::string& pageKey) {
  const std::string url = Lookup(settings_.pages, pageKey);
  if (url.empty()) {
    engine::Log::Debug("desktop channel: no address for the \"{}\" page; {}", pageKey,
                       interactive_ ? "showing its own" : "nobody to show it to");
    if (interactive_) shownPage_ = pageKey;
    return;
  }
  OpenPage(url);
}

std::filesystem::path DesktopChannel::StatisticsFile() const {
  if (!statisticsFile_.empty()) return statisticsFile_;
  if (engine::PlayerPrefs::IsOpen()) return engine::PlayerPrefs::Directory() / kStatisticsFileName;
  return {};
}

void DesktopChannel::RecordStatistic(std::string event, std::map<std::string, std::string> params) {
  // Worked out again for each event, because the preference store may open or the file may be set
  // after the first one.
  statistics_.SetFile(StatisticsFile());
  statistics_.Record(std::move(event), std::move(params));
}

void DesktopChannel::Vibrate() {
  ++vibrations_;
  engine::Log::Debug("desktop channel: vibrate");
}

}  // namespace channel
