#include "content/rewards/DailyRewardList.h"

#include "content/HexColor.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace content {

using nlohmann::json;

namespace {

class EntryReader {
 public:
  EntryReader(const json& entry, const std::string& where, std::vector<std::string>& errors)
      : entry_(entry), where_(where), errors_(errors) {}

  void Fail(const char* field, const std::string& what) {
    errors_.push_back(where_ + ": field \"" + field + "\": " + what);
    ok_ = false;
  }
  bool Ok() const { return ok_; }

  const json* Find(const char* field, bool required) {
    const auto found = entry_.find(field);
    if (found == entry_.end()) {
      if (required) Fail(field, "missing");
      return nullptr;
    }
    return &*found;
  }
  std::string String(const char* field, bool required) {
    const json* value = Find(field, required);
    if (!value) return {};
    if (!value->is_string()) {
      Fail(field, "expected text");
      return {};
    }
    return value->get<std::string>();
  }

 private:
  const json& entry_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

DailyRewardRecord ReadRecord(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  DailyRewardRecord record;
  if (!entry.is_object()) {
    errors.push_back(where + ": expected an object");
    return record;
  }
  EntryReader reader(entry, where, errors);
  const std::string typeName = reader.String("type", true);
  const auto type = game::DailyRewardTypeFromName(typeName);
  if (!typeName.empty() && !type) reader.Fail("type", "unknown reward type \"" + typeName + "\"");
  record.caption = reader.String("caption", false);
  if (const std::string color = reader.String("color", false); !color.empty()) {
    if (const auto tint = ParseHexColor(color)) {
      record.tint = *tint;
    } else {
      reader.Fail("color", "expected #RRGGBB, got \"" + color + "\"");
    }
  }
  if (!type) return record;

  switch (*type) {
    case game::DailyRewardType::Coins: {
      const json* coins = reader.Find("coins", true);
      if (coins && (!coins->is_number_integer() || coins->get<long long>() <= 0 || coins->get<long long>() > 100000)) {
        reader.Fail("coins", "expected a whole number from 1 to 100000");
      } else if (coins) {
        record.item.CoinsToReward = coins->get<int>();
      }
      break;
    }
    case game::DailyRewardType::Sticker: {
      const std::string name = reader.String("sticker", true);
      record.item.RewardedSticker = game::StickerCodeFromName(name);
      if (!name.empty() && record.item.RewardedSticker == game::LBStickerCode::none) {
        reader.Fail("sticker", "unknown sticker \"" + name + "\"");
      }
      break;
    }
    case game::DailyRewardType::Color:
      if (!entry.contains("color")) reader.Fail("color", "missing");
      break;
    case game::DailyRewardType::FoodItem: {
      const std::string name = reader.String("food", true);
      const auto food = game::FoodItemTypeFromString(name);
      if (!name.empty() && (!food || *food == game::FoodItemType::none)) {
        reader.Fail("food", "unknown food \"" + name + "\"");
      } else if (food) {
        record.food = *food;
      }
      break;
    }
    case game::DailyRewardType::none:
      break;
  }
  if (reader.Ok()) record.item.dailyRewardType = *type;
  else record = DailyRewardRecord{};
  return record;
}

}  // namespace

DailyRewardList DailyRewardList::Parse(std::string_view text, const std::string& fileName) {
  DailyRewardList list;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    list.errors_.push_back(fileName + ": not valid JSON: " + error.what());
    return list;
  }
  if (!root.is_object() || !root.contains("rewards") || !root["rewards"].is_array()) {
    list.errors_.push_back(fileName + ": field \"rewards\": expected a list of rewards");
    return list;
  }
  const json& rewards = root["rewards"];
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const std::string where = fileName + ": entry " + std::to_string(i);
    DailyRewardRecord record = ReadRecord(rewards[i], where, list.errors_);
    if (i == 0 && record.item.dailyRewardType != game::DailyRewardType::none) {
      // Entry 0 is never paid: a reward written there would silently be lost.
      list.errors_.push_back(where + ": field \"type\": the first entry stands for no reward and must be \"none\"");
      list.records_.push_back(DailyRewardRecord{});
    }
    list.records_.push_back(std::move(record));
  }
  return list;
}

DailyRewardList DailyRewardList::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    DailyRewardList list;
    list.errors_.push_back(path + ": cannot be read");
    return list;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

const DailyRewardList& DailyRewardList::Default() {
  static const DailyRewardList list = [] {
    DailyRewardList loaded = Load(std::string(BENTO_CONTENT_DIR) + "/rewards/daily_rewards.json");
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return list;
}

std::vector<game::DailyRewardItem> DailyRewardList::Items() const {
  std::vector<game::DailyRewardItem> items;
  items.reserve(records_.size());
  for (const DailyRewardRecord& record : records_) items.push_back(record.item);
  return items;
}

}  // namespace content
