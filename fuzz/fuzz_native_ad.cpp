// The content of a native ad as the channel hands it over (JSON).
#include "engine/log/Log.h"
#include "engine/resources/JsonDocument.h"
#include "fuzz/FuzzSupport.h"
#include "game/monetization/NativeData.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace {

// A key that is absent or holds something other than a string is expected to read as empty text:
// {"title": 5} must leave the title empty.
void ExpectText(const nlohmann::json& object, const char* key, const std::string& read) {
  const auto it = object.find(key);
  const std::string expected = it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
  fuzz::Expect(read == expected, std::string("\"") + key + "\" read as something else than its text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made before the ad is read, so that a warning logged while reading it is there for the refusal
  // check below.
  engine::LogCapture log;
  const std::string_view text = fuzz::Text(data, size);
  const game::NativeData ad = game::NativeData::FromJson(text);
  // Within the same bounds as every other outside JSON.
  const nlohmann::json reference = engine::ParseJsonDocument(text).value;
  // Covers unreadable text as well as valid JSON of another kind, such as an array. Both must
  // leave the ad at its defaults and say so in the log.
  if (!reference.is_object()) {
    fuzz::Expect(ad.id == 0 && ad.title.empty() && ad.desc.empty() && ad.button.empty(), "a refused ad with members");
    fuzz::Expect(!log.Lines().empty(), "an ad refused without a warning");
    return 0;
  }
  const auto id = reference.find("id");
  // The library keeps non-negative integers as unsigned, so each kind is compared in its own
  // 64-bit type and a huge value cannot wrap into range. 2147483648 is one above INT_MAX, so 0 is
  // expected, as it is for 3.0, which is a floating-point number.
  const bool intId = id != reference.end() && id->is_number_integer() &&
                     (id->is_number_unsigned() ? id->get<std::uint64_t>() <= INT_MAX
                                               : id->get<std::int64_t>() >= INT_MIN && id->get<std::int64_t>() <= INT_MAX);
  fuzz::Expect(ad.id == (intId ? id->get<int>() : 0), "an id that is not the number given");
  ExpectText(reference, "title", ad.title);
  ExpectText(reference, "desc", ad.desc);
  ExpectText(reference, "button", ad.button);
  return 0;
}
