/*
 * Turns the channel's JSON text into a NativeData record, reading each member separately so that
 * one bad member does not cost the others.
 */
#include "game/monetization/NativeData.h"

#include "engine/log/Log.h"
#include "engine/resources/JsonDocument.h"

#include <climits>

namespace game {

NativeData NativeData::FromJson(std::string_view text) {
  NativeData data;
  const engine::JsonDocument document = engine::ParseJsonDocument(text);
  const nlohmann::json& json = document.value;
  if (!json.is_object()) {
    engine::Log::Warning("native ad content is not a JSON object ({}): {:?}",
                         document.Ok() ? "not an object" : document.error, text.substr(0, 200));
    return data;
  }
  // The type of `out` picks the check, and a missing or rejected member leaves `out` untouched. An
  // id of 3000000000 is above INT_MAX (2147483647), so data.id stays 0.
  auto read = [&json](const char* key, auto& out) {
    using T = std::decay_t<decltype(out)>;
    auto it = json.find(key);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, int>) {
      // An id beyond int would otherwise wrap into some other ad's id.
      if (engine::IsWholeNumberWithin(*it, INT_MIN, INT_MAX)) out = it->template get<int>();
    } else {
      if (it->is_string()) out = it->template get<std::string>();
    }
  };
  read("id", data.id);
  read("title", data.title);
  read("desc", data.desc);
  read("button", data.button);
  return data;
}

}  // namespace game
