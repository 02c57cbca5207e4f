#include "game/monetization/HongbaoData.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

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

std::string_view SkipBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\n\v\f\r");
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The value of the first `"field": value` in damaged text that `read` accepts. A scan rather than a
// regular expression: the library's matcher recurses once per character, so a long run of blanks or
// digits in a damaged save overflowed the stack.
template <typename ReadValue>
auto SalvageField(std::string_view text, std::string_view field, ReadValue read) -> decltype(read(text)) {
  const std::string key = '"' + std::string(field) + '"';
  for (auto at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    std::string_view rest = SkipBlanks(text.substr(at + key.size()));
    if (rest.empty() || rest.front() != ':') continue;
    if (auto value = read(SkipBlanks(rest.substr(1)))) return value;
  }
  return std::nullopt;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end - from;
}

// A JSON-like number at the front: -?digits, then .digits and e[+-]digits when complete.
std::optional<double> LeadingNumber(std::string_view text) {
  std::size_t length = text.starts_with('-') ? 1 : 0;
  const std::size_t whole = CountDigits(text, length);
  if (whole == 0) return std::nullopt;
  length += whole;
  if (length < text.size() && text[length] == '.') {
    if (const std::size_t fraction = CountDigits(text, length + 1)) length += 1 + fraction;
  }
  if (length < text.size() && (text[length] == 'e' || text[length] == 'E')) {
    const std::size_t sign = length + 1 < text.size() && (text[length + 1] == '+' || text[length + 1] == '-');
    if (const std::size_t exponent = CountDigits(text, length + 1 + sign)) length += 1 + sign + exponent;
  }
  // A number beyond double's range either way is no balance to keep.
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + length, value);
  (void)end;
  return error == std::errc() ? value : HUGE_VAL;
}

std::optional<bool> LeadingBoolean(std::string_view text) {
  if (text.starts_with("true")) return true;
  if (text.starts_with("false")) return false;
  return std::nullopt;
}

// What a cut-off or mangled record still says about each field, so a claimed packet is not
// offered again and the balance is not lost.
void SalvageFields(std::string_view text, HongbaoData& data) {
  if (auto written = SalvageField(text, kAmountField, LeadingNumber)) {
    if (auto value = ValidAmount(*written)) data.hongbaoAmount = *value;
  }
  if (auto got = SalvageField(text, kGotField, LeadingBoolean)) data.gotNewUserHongbao = *got;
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
  SalvageFields(text, data);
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
