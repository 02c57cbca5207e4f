#include "game/monetization/HongbaoData.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace game::HongbaoStarter {

using Json = nlohmann::json;
using engine::Log;

namespace {

constexpr const char* kAmountField = "hongbaoAmount";
constexpr const char* kGotField = "gotNewUserHongbao";

std::optional<HongbaoData> s_inst;
engine::StaticReset s_reset{[] { s_inst.reset(); }};

// A balance is never negative and never beyond what a float holds.
std::optional<float> ValidAmount(double value) {
  if (!std::isfinite(value) || value < 0.0 || value > 1.0e9) return std::nullopt;
  return static_cast<float>(value);
}

void ReadFields(const Json& object, HongbaoData& data) {
  if (auto it = object.find(kAmountField); it != object.end()) {
    const std::optional<float> amount = it->is_number() ? ValidAmount(it->get<double>()) : std::nullopt;
    if (amount) {
      data.hongbaoAmount = *amount;
    } else {
      Log::Warning("red-packet record: \"{}\" is {}, not a balance; reading it as 0", kAmountField, it->dump());
    }
  }
  if (auto it = object.find(kGotField); it != object.end()) {
    if (it->is_boolean()) {
      data.gotNewUserHongbao = it->get<bool>();
    } else {
      Log::Warning("red-packet record: \"{}\" is {}, not true or false; reading it as false", kGotField, it->dump());
    }
  }
}

// What a cut-off or mangled record still says about each field, so a claimed packet is not
// offered again and the balance is not lost.
void SalvageFields(const std::string& text, HongbaoData& data) {
  static const std::regex amount(R"re("hongbaoAmount"\s*:\s*(-?[0-9]+(?:\.[0-9]+)?(?:[eE][-+]?[0-9]+)?))re");
  static const std::regex got(R"re("gotNewUserHongbao"\s*:\s*(true|false))re");
  std::smatch match;
  if (std::regex_search(text, match, amount)) {
    if (auto value = ValidAmount(std::strtod(match[1].str().c_str(), nullptr))) data.hongbaoAmount = *value;
  }
  if (std::regex_search(text, match, got)) data.gotNewUserHongbao = match[1] == "true";
}

}  // namespace

HongbaoData& HongbaoData::inst() {
  if (!s_inst) s_inst = Load();
  return *s_inst;
}

HongbaoData HongbaoData::Load() { return Parse(engine::PlayerPrefs::GetString(SAVE_KEY, "")); }

HongbaoData HongbaoData::Parse(std::string_view text) {
  HongbaoData data;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return data;
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_object()) {
    ReadFields(root, data);
    return data;
  }
  SalvageFields(std::string(text), data);
  Log::Warning("red-packet record \"{}\" is not a JSON object; kept what could be read: balance {:.2f}, "
               "new-player packet {}",
               SAVE_KEY, data.hongbaoAmount, data.gotNewUserHongbao ? "claimed" : "not claimed");
  return data;
}

void HongbaoData::Save() const {
  // Whole cents, so the record reads 8.88 rather than the float's 8.880000114440918.
  const Json record = {{kAmountField, std::round(static_cast<double>(hongbaoAmount) * 100.0) / 100.0},
                       {kGotField, gotNewUserHongbao}};
  engine::PlayerPrefs::SetString(SAVE_KEY, record.dump());
  engine::PlayerPrefs::Save();
}

}  // namespace game::HongbaoStarter
