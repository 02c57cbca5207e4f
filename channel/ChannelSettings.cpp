#include "channel/ChannelSettings.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace channel {

using Json = nlohmann::json;

const char* ToString(AdKind kind) {
  switch (kind) {
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Banner: return "banner";
  }
  return "?";
}

const AdPlacementSettings& ChannelSettings::Ad(std::string_view placement) const {
  auto it = ads.find(std::string(placement));
  return it != ads.end() ? it->second : adDefaults;
}

AdKind ChannelSettings::KindOf(std::string_view placement) const {
  if (const auto& kind = Ad(placement).kind) return *kind;
  if (placement == "banner") return AdKind::Banner;
  if (placement.ends_with("_mfzs")) return AdKind::Rewarded;
  return AdKind::Interstitial;
}

namespace {

// Reads the fields of one JSON object, each into its own target; a field of the wrong type is
// named in a warning and leaves the target as it was.
class FieldReader {
 public:
  FieldReader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

  void Text(const char* name, std::string& out) const {
    if (const Json* value = Find(name)) {
      if (value->is_string()) {
        out = value->get<std::string>();
      } else {
        Wrong(name, "a text");
      }
    }
  }
  void Flag(const char* name, bool& out) const {
    if (const Json* value = Find(name)) {
      if (value->is_boolean()) {
        out = value->get<bool>();
      } else {
        Wrong(name, "true or false");
      }
    }
  }
  void Number(const char* name, float& out, float min) const {
    if (const Json* value = Find(name)) {
      if (value->is_number() && value->get<double>() >= min) {
        out = value->get<float>();
      } else {
        Wrong(name, fmt::format("a number of at least {}", min));
      }
    }
  }
  void Integer(const char* name, int& out) const {
    if (const Json* value = Find(name)) {
      if (value->is_number_integer()) {
        out = value->get<int>();
      } else {
        Wrong(name, "a whole number");
      }
    }
  }
  // A map of texts; numbers and flags are taken as their text, since the SDK answers in text.
  void TextMap(const char* name, std::map<std::string, std::string>& out) const {
    const Json* value = Find(name);
    if (!value) return;
    if (!value->is_object()) return Wrong(name, "an object");
    for (const auto& [key, entry] : value->items()) {
      if (entry.is_string()) {
        out[key] = entry.get<std::string>();
      } else if (entry.is_number() || entry.is_boolean()) {
        out[key] = entry.dump();
      } else {
        Wrong(fmt::format("{}.{}", name, key), "a text");
      }
    }
  }
  const Json* Object(const char* name) const {
    const Json* value = Find(name);
    if (value && !value->is_object()) {
      Wrong(name, "an object");
      return nullptr;
    }
    return value;
  }
  const std::string& Where() const { return where_; }
  void Wrong(std::string_view name, std::string_view expected) const {
    engine::Log::Warning("channel settings {}: \"{}\" should be {}; keeping its default", where_, name,
                         expected);
  }

 private:
  const Json* Find(const char* name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }
  const Json& object_;
  std::string where_;
};

void ReadAd(const FieldReader& in, AdPlacementSettings& ad) {
  std::string kind;
  in.Text("kind", kind);
  if (kind == "rewarded") {
    ad.kind = AdKind::Rewarded;
  } else if (kind == "interstitial") {
    ad.kind = AdKind::Interstitial;
  } else if (kind == "banner") {
    ad.kind = AdKind::Banner;
  } else if (!kind.empty()) {
    in.Wrong("kind", "\"rewarded\", \"interstitial\" or \"banner\"");
  }
  in.Flag("ready", ad.ready);
  std::string result;
  in.Text("result", result);
  if (result == "success") {
    ad.succeeds = true;
  } else if (result == "fail") {
    ad.succeeds = false;
  } else if (!result.empty()) {
    in.Wrong("result", "\"success\" or \"fail\"");
  }
  in.Flag("playAgain", ad.playAgain);
  in.Number("seconds", ad.seconds, 0.0f);
  in.Integer("openFromLevel", ad.openFromLevel);
  in.Integer("nativeId", ad.nativeId);
  in.Text("title", ad.title);
  in.Text("desc", ad.desc);
  in.Text("button", ad.button);
}

}  // namespace

ChannelSettings ChannelSettings::Parse(std::string_view text, std::string_view source) {
  ChannelSettings settings;
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("channel settings {}: not a JSON object; using the defaults", source);
    return settings;
  }
  const FieldReader in(root, std::string(source));
  in.Text("channel", settings.channel);
  in.Text("prjid", settings.prjid);
  in.Text("appid", settings.appid);
  in.Text("lsn", settings.lsn);
  in.Text("buyUserId", settings.buyUserId);
  in.TextMap("config", settings.config);
  in.Flag("configAvailable", settings.configAvailable);
  in.TextMap("switches", settings.switches);
  in.TextMap("channelValues", settings.channelValues);
  in.TextMap("pages", settings.pages);
  in.Flag("supportExit", settings.supportExit);
  in.Text("timeServer", settings.timeServer);
  in.Text("timeServerCaBundle", settings.timeServerCaBundle);
  in.Text("cashOutHelpHost", settings.cashOutHelpHost);
  if (const Json* defaults = in.Object("adDefaults")) {
    ReadAd(FieldReader(*defaults, fmt::format("{} adDefaults", source)), settings.adDefaults);
  }
  if (const Json* ads = in.Object("ads")) {
    for (const auto& [placement, entry] : ads->items()) {
      if (!entry.is_object()) {
        in.Wrong(fmt::format("ads.{}", placement), "an object");
        continue;
      }
      // Each placement starts from the defaults and overrides what it names.
      AdPlacementSettings ad = settings.adDefaults;
      ReadAd(FieldReader(entry, fmt::format("{} ads.{}", source, placement)), ad);
      settings.ads[placement] = std::move(ad);
    }
  }
  return settings;
}

ChannelSettings ChannelSettings::Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    engine::Log::Info("channel settings {}: absent; using the defaults", file.string());
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("channel settings {}: cannot be read; using the defaults", file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  ChannelSettings settings = Parse(text.str(), file.string());
  if (!settings.timeServerCaBundle.empty() && std::filesystem::path(settings.timeServerCaBundle).is_relative()) {
    settings.timeServerCaBundle = (file.parent_path() / settings.timeServerCaBundle).string();
  }
  return settings;
}

}  // namespace channel
