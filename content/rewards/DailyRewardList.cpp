/*
 * Turns the JSON list of daily rewards into records, with the mistakes gathered beside them
 * instead of thrown. Load reads a file and hands its text to Parse, which runs ReadRecord over the
 * entries in order; a record's position is what ties it to a day. Default keeps one loaded copy
 * for the whole program and logs its mistakes.
 */
#include "content/rewards/DailyRewardList.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace content {

using nlohmann::json;

namespace {

// Turns the enum's none into an empty optional, so a sticker reward cannot be accepted without a
// real sticker.
std::optional<game::LBStickerCode> StickerByName(const std::string& name) {
  const game::LBStickerCode sticker = game::StickerCodeFromName(name);
  if (sticker == game::LBStickerCode::none) return std::nullopt;
  return sticker;
}

DailyRewardRecord ReadRecord(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  DailyRewardRecord record;
  ContentEntryReader reader(entry, where, errors);
  if (!entry.is_object()) {
    reader.Fail("", "expected an object");
    return record;
  }
  game::DailyRewardType type = game::DailyRewardType::none;
  const bool typed = reader.Name("type", true, "reward type", game::DailyRewardTypeFromName, type);
  record.caption = reader.String("caption", false);
  reader.Color("color", record.tint);
  // Caption and colour are read before this return, so they are looked at even when the type is
  // bad. Without a type there are no further fields to ask for.
  if (!typed) return record;

  switch (type) {
    case game::DailyRewardType::Coins: {
      if (const auto coins = reader.Int("coins", true, 1, 100000)) record.item.CoinsToReward = *coins;
      break;
    }
    case game::DailyRewardType::Sticker:
      reader.Name("sticker", true, "sticker", StickerByName, record.item.RewardedSticker);
      break;
    case game::DailyRewardType::Color:
      // The colour was read above as an optional tint for the other types. For a colour reward it
      // is the reward itself, so its absence has to be reported here.
      if (!entry.contains("color")) reader.Fail("color", "missing");
      break;
    case game::DailyRewardType::FoodItem:
      reader.Food("food", true, record.food);
      break;
    case game::DailyRewardType::none:
      break;
  }
  // The type is written last, once the fields it needs have passed. Otherwise the whole record is
  // reset, so no half-read reward, caption or tint remains.
  if (reader.Ok()) record.item.dailyRewardType = type;
  else record = DailyRewardRecord{};
  return record;
}

}  // namespace

DailyRewardList DailyRewardList::Parse(std::string_view text, const std::string& fileName) {
  DailyRewardList list;
  const std::optional<json> rewards = ParseContentList(text, fileName, "rewards", "rewards", kMaxRewards, list.errors_);
  if (!rewards) return list;
  for (std::size_t i = 0; i < rewards->size(); ++i) {
    const std::string where = fileName + ": entry " + std::to_string(i);
    DailyRewardRecord record = ReadRecord((*rewards)[i], where, list.errors_);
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
  DailyRewardList list;
  // The path doubles as the file name in Parse's messages. An unreadable file gives a list without
  // records.
  if (const std::optional<std::string> text = ReadContentFile(path, list.errors_)) return Parse(*text, path);
  return list;
}

// The first call loads and logs; later calls return the same list, so edits to the file show after
// a restart.
const DailyRewardList& DailyRewardList::Default() {
  static const DailyRewardList list = [] {
    DailyRewardList loaded = Load((ContentDirectory() / "rewards/daily_rewards.json").string());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return list;
}

// Copies the items in record order, so an index here matches the one in Records().
std::vector<game::DailyRewardItem> DailyRewardList::Items() const {
  std::vector<game::DailyRewardItem> items;
  items.reserve(records_.size());
  for (const DailyRewardRecord& record : records_) items.push_back(record.item);
  return items;
}

}  // namespace content
