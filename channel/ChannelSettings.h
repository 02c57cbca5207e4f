#pragma once
// What the desktop channel answers in place of the publisher's SDK: the channel name, identity,
// remote configuration, pages, and per ad placement whether an ad is ready, what it answers and
// how long it runs. Read from a JSON file; anything absent keeps its default, anything
// malformed is reported in the log and keeps its default too.
//
//   {
//     "channel": "desktop",
//     "config": {"jg": "30", "hbsh": "0"},          // GetConfigValue, after InitGameConfig
//     "configAvailable": true,                       // what InitGameConfig answers
//     "switches": {"vlogo": "1"},                    // GetCustomSwitch
//     "channelValues": {"QQ": "", "Email": ""},      // getConfigVigameValue
//     "pages": {"privacyPolicy": "https://...", "userAgreement": "...", "feedback": "...",
//               "moreGames": "...", "appStore": "..."},
//     "supportExit": false,
//     "adDefaults": {"ready": true, "result": "success", "seconds": 3, "playAgain": false,
//                    "openFromLevel": 1},
//     "ads": {"skin_mfzs": {"result": "fail"}, "game_win": {"openFromLevel": 5}},
//     "timeServer": "https://example.com/",          // the network clock's server
//     "timeServerCaBundle": "certs/ca.pem",          // beside this file; default: the system's
//     "cashOutHelpHost": "help.example.com"          // serves the cash-out help page over https
//   }
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace channel {

enum class AdKind { Rewarded, Interstitial, Banner };

const char* ToString(AdKind kind);

struct AdPlacementSettings {
  // Unset: "banner" is the banner, the publisher's "_mfzs" placements are rewarded videos, the
  // rest are interstitials.
  std::optional<AdKind> kind;
  bool ready = true;
  bool succeeds = true;       // "result": "success" or "fail"
  bool playAgain = false;     // the player also takes the second video
  float seconds = 3.0f;       // how long the ad runs before it answers
  int openFromLevel = 1;      // interstitials are open from this global level on
  // Native and message ad content (GetNativeData).
  int nativeId = 1;
  std::string title = "便当日记";
  std::string desc = "今日推荐";
  std::string button = "查看";
};

struct ChannelSettings {
  // Far beyond what a settings file needs (a few kB, an ad of a few seconds, a dozen placements);
  // an ad longer than this would hold the game for good.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  static constexpr int kMaxNesting = 32;
  static constexpr float kMaxAdSeconds = 120.0f;
  static constexpr int kMaxLevel = 1000000;
  static constexpr std::size_t kMaxEntriesPerMap = 256;  // ads, config, switches, channelValues, pages

  std::string channel = "desktop";
  std::string prjid = "0";
  std::string appid = "0";
  std::string lsn = "1";
  std::string buyUserId = "default";
  std::map<std::string, std::string> config;
  bool configAvailable = true;
  std::map<std::string, std::string> switches{{"vlogo", "1"}};
  std::map<std::string, std::string> channelValues;
  std::map<std::string, std::string> pages;
  bool supportExit = false;
  AdPlacementSettings adDefaults;
  std::map<std::string, AdPlacementSettings> ads;
  // The network clock reads the date header of this server over TLS. None by default: the game
  // then keeps to the device's clock and sends nothing.
  std::string timeServer;
  // The CA certificates that vouch for the time server; empty: the system's.
  std::string timeServerCaBundle;
  // The host (with an optional port) whose https page explains cashing out red packets. None by
  // default: the help button then opens nothing.
  std::string cashOutHelpHost;

  // The placement's settings: its own entry, else the defaults.
  const AdPlacementSettings& Ad(std::string_view placement) const;
  AdKind KindOf(std::string_view placement) const;

  // `source` names the text in the log lines (a file name).
  static ChannelSettings Parse(std::string_view json, std::string_view source);
  // An absent file gives the defaults; an unreadable, malformed or oversized one gives the
  // defaults and a warning, and is left as it is. A relative CA bundle path is taken from the
  // file's folder.
  static ChannelSettings Load(const std::filesystem::path& file);
};

}  // namespace channel
