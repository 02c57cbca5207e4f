/*
 * Turns a JSON settings file into a ChannelSettings and answers which settings and which ad kind
 * apply to a placement. Load reads the file within a size bound and passes its text to Parse,
 * which starts from a default object and lets FieldReader overwrite only the fields that are
 * present and well typed. Bad input therefore costs a warning and a default, not a failure. The ad
 * defaults have to be read before the placements, because each placement begins as a copy of them.
 */
#include "channel/ChannelSettings.h"

#include "engine/log/Log.h"
#include "engine/resources/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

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

// Returns a reference into this object, either the placement's own entry or adDefaults when it has
// none, so it must not be kept longer than the settings.
const AdPlacementSettings& ChannelSettings::Ad(std::string_view placement) const {
  auto it = ads.find(std::string(placement));
  return it != ads.end() ? it->second : adDefaults;
}

// An explicit kind wins over the name, and since Ad falls back to adDefaults, a kind set there
// also decides for placements that are not listed. Without one, "dj_mfzs" is rewarded by its
// ending, "banner" must match exactly, and the rest are interstitials.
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

  // An absent field is passed over silently, but an explicit JSON null is found, fails the type
  // check and is warned about. The other readers behave the same way.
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
  void Number(const char* name, float& out, float min, float max) const {
    if (const Json* value = Find(name)) {
      if (engine::IsNumberWithin(*value, min, max)) {
        out = static_cast<float>(value->get<double>());
      } else {
        Wrong(name, fmt::format("a number from {} to {}", min, max));
      }
    }
  }
  // The range is checked before the conversion, so a value outside it is refused with a warning
  // rather than clamped or wrapped.
  void Integer(const char* name, int& out, int min, int max) const {
    if (const Json* value = Find(name)) {
      if (engine::IsWholeNumberWithin(*value, min, max)) {
        out = value->get<int>();
      } else {
        Wrong(name, fmt::format("a whole number from {} to {}", min, max));
      }
    }
  }
  // A map of texts; numbers and flags are taken as their text, since the SDK answers in text.
  void TextMap(const char* name, std::map<std::string, std::string>& out) const {
    const Json* value = Object(name);
    if (!value) return;
    std::size_t read = 0;
    for (const auto& [key, entry] : value->items()) {
      // Every entry uses up a place, even one refused below for its type.
      if (!Room(name, *value, read++)) break;
      if (entry.is_string()) {
        out[key] = entry.get<std::string>();
      } else if (entry.is_number() || entry.is_boolean()) {
        // dump() gives the JSON spelling: 3 becomes "3" and true becomes "true".
        out[key] = entry.dump();
      } else {
        Wrong(fmt::format("{}.{}", name, key), "a text");
      }
    }
  }
  // Gives null both for an absent field and for one of the wrong type, so callers need a single
  // check.
  const Json* Object(const char* name) const {
    const Json* value = Find(name);
    if (value && !value->is_object()) {
      Wrong(name, "an object");
      return nullptr;
    }
    return value;
  }
  // Whether entry `index` of the map `name` is still read; past the bound, one warning says where
  // the rest went.
  bool Room(std::string_view name, const Json& map, std::size_t index) const {
    if (index < ChannelSettings::kMaxEntriesPerMap) return true;
    engine::Log::Warning("channel settings {}: \"{}\" has {} entries; only the first {} are read", where_, name,
                         map.size(), ChannelSettings::kMaxEntriesPerMap);
    return false;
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
  // Held by reference: the JSON object must outlive the reader, as the document in Parse does.
  const Json& object_;
  std::string where_;
};

// Changes only what the object names, so `ad` must already hold the values to inherit. Kind and
// result go through local texts that start empty; an absent or empty one leaves the inherited
// choice in place.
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
  in.Number("seconds", ad.seconds, 0.0f, ChannelSettings::kMaxAdSeconds);
  in.Integer("openFromLevel", ad.openFromLevel, 0, ChannelSettings::kMaxLevel);
  // The full int range still matters here, as it keeps a larger number from reaching the
  // conversion to int.
  in.Integer("nativeId", ad.nativeId, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  in.Text("title", ad.title);
  in.Text("desc", ad.desc);
  in.Text("button", ad.button);
}

}  // namespace

ChannelSettings ChannelSettings::Parse(std::string_view text, std::string_view source) {
  ChannelSettings settings;
  const engine::JsonDocument document =
      engine::ParseJsonDocument(text, {.maxBytes = kMaxFileBytes, .maxDepth = kMaxNesting, .comments = true});
  if (!document.Ok()) {
    engine::Log::Warning("channel settings {}: {}; using the defaults", source, document.error);
    return settings;
  }
  const Json& root = document.value;
  if (!root.is_object()) {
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
  // Must come before "ads", whose entries copy adDefaults as it stands at that moment.
  if (const Json* defaults = in.Object("adDefaults")) {
    ReadAd(FieldReader(*defaults, fmt::format("{} adDefaults", source)), settings.adDefaults);
  }
  if (const Json* ads = in.Object("ads")) {
    std::size_t read = 0;
    // nlohmann::json keeps object keys sorted, so past the bound it is the names sorting last that
    // are dropped, not those written last in the file.
    for (const auto& [placement, entry] : ads->items()) {
      if (!in.Room("ads", *ads, read++)) break;
      // A placement skipped here gets no entry, so Ad answers with adDefaults for it.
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
  // With the error code passed, a failed lookup does not throw; it returns false and counts as an
  // absent file.
  if (!std::filesystem::exists(file, error)) {
    engine::Log::Debug("channel settings {}: absent; using the defaults", file.string());
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  // One byte past the bound is enough to tell an oversized file without reading all of it.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A file shorter than the buffer sets the fail and end flags on a normal read, so only a failed
  // open or bad() counts as an error.
  if (!in.is_open() || in.bad()) {
    engine::Log::Warning("channel settings {}: cannot be read; using the defaults", file.string());
    return {};
  }
  if (text.size() > kMaxFileBytes) {
    engine::Log::Warning("channel settings {}: more than the {} bytes a settings file may have; using the defaults",
                         file.string(), kMaxFileBytes);
    return {};
  }
  ChannelSettings settings = Parse(text, file.string());
  // A relative bundle path is taken from the settings file's folder, not the working directory:
  // "ca.pem" named in "conf/channel.json" becomes "conf/ca.pem". Parse alone leaves the path as
  // written.
  if (!settings.timeServerCaBundle.empty() && std::filesystem::path(settings.timeServerCaBundle).is_relative()) {
    settings.timeServerCaBundle = (file.parent_path() / settings.timeServerCaBundle).string();
  }
  return settings;
}

}  // namespace channel
