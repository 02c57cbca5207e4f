/*
 * Reads the special levels from JSON into layouts that are looked up by name. Parse walks levels,
 * layers and targets with nested entry readers, so a mistake is noted with its place and reading
 * goes on to the next entry. A level is stored once its reader reports no fault. Default does this
 * a single time for the shipped file and logs what went wrong.
 */
#include "content/special/SpecialLayouts.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace content {
namespace {

using nlohmann::json;

// The level names a file may use; their number also sets the limit on entries in Parse. A new
// special level has to be added here before its layout can be read.
constexpr std::array kNames = {game::SpecialLevelName::AppleFrogs, game::SpecialLevelName::ConeIceCream,
                               game::SpecialLevelName::HPotter, game::SpecialLevelName::BananaGiraff,
                               game::SpecialLevelName::WaffleButterfly};

// The file must spell a name exactly as ToString prints it.
std::optional<game::SpecialLevelName> LevelNamed(std::string_view name) {
  for (game::SpecialLevelName known : kNames)
    if (name == game::ToString(known)) return known;
  return std::nullopt;
}

std::optional<game::SpecialItemType> ItemNamed(std::string_view name) {
  const game::SpecialItemType type = game::SpecialItemTypeByName(name);
  if (type == game::SpecialItemType::none) return std::nullopt;
  return type;
}

void ReadTarget(ContentEntryReader& reader, SpecialTarget& target) {
  reader.Name("item", true, "special item", ItemNamed, target.item);
  // The point is given on the box floor, so its second value is the depth: (0.4, -0.3) sets x to
  // 0.4 and z to -0.3. Height comes from "y" below.
  if (const auto at = reader.Point("at", true, -SpecialLayouts::kMaxOffset, SpecialLayouts::kMaxOffset)) {
    target.at.x = at->x;
    target.at.z = at->y;
  }
  // Height and yaw may be left out; a target starts with both at 0, standing unturned on the
  // floor.
  reader.Number("y", false, 0.0f, SpecialLayouts::kMaxHeight, target.at.y);
  reader.Number("yaw", false, -360.0f, 360.0f, target.yaw);
}

void ReadLayer(ContentEntryReader& reader, SpecialLayer& layer) {
  // Codes start at 1, which leaves 0 for a layer whose code was not read.
  if (const auto code = reader.Int("code", true, 1, 1000)) layer.code = *code;
  const json* targets = reader.List("targets", true, 1, SpecialLayouts::kMaxTargetsPerLayer);
  if (!targets) return;
  for (std::size_t i = 0; i < targets->size(); ++i) {
    auto entry = reader.Nested(fmt::format("targets[{}]", i), (*targets)[i]);
    if (!entry) continue;
    SpecialTarget target;
    ReadTarget(*entry, target);
    layer.targets.push_back(target);
  }
}

}  // namespace

int SpecialLayout::TargetCount() const {
  int count = 0;
  for (const SpecialLayer& layer : layers) count += static_cast<int>(layer.targets.size());
  return count;
}

// If the file cannot be read the result is empty, and Find then returns null for any name.
const SpecialLayouts& SpecialLayouts::Default() {
  static const SpecialLayouts layouts = [] {
    SpecialLayouts loaded;
    const std::string file = "special_levels.json";
    std::vector<std::string> readErrors;
    const auto text = ReadContentFile((ContentDirectory() / "special" / file).string(), readErrors);
    if (text) loaded.Parse(*text, file);
    for (const std::string& error : readErrors) engine::Log::Error("{}", error);
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return layouts;
}

// Adds to what is already held, so a second call also checks its names against the levels from the
// first.
void SpecialLayouts::Parse(std::string_view text, const std::string& fileName) {
  // Room for twice the known names, ten entries for five, lets repeated or misspelt levels be read
  // and reported one by one.
  const auto levels = ParseContentList(text, fileName, "levels", "levels", kNames.size() * 2, errors_);
  if (!levels) return;
  for (std::size_t i = 0; i < levels->size(); ++i) {
    const json& value = (*levels)[i];
    ContentEntryReader reader(value, fmt::format("{}: {}", fileName, EntryLabel(i, value, "name")), errors_);
    if (!value.is_object()) {
      reader.Fail("", "expected an object");
      continue;
    }
    SpecialLayout layout;
    reader.Name("name", true, "special level", LevelNamed, layout.name);
    layout.caption = reader.String("caption", false);
    if (const json* layers = reader.List("layers", true, 1, kMaxLayers)) {
      for (std::size_t j = 0; j < layers->size(); ++j) {
        auto entry = reader.Nested(fmt::format("layers[{}]", j), (*layers)[j]);
        if (!entry) continue;
        SpecialLayer layer;
        ReadLayer(*entry, layer);
        layout.layers.push_back(std::move(layer));
      }
    }
    // Must run before the level is stored, or it would find itself. A name that failed to read is
    // still none, which no stored level has, so it does not also count as a repeat.
    if (Find(layout.name)) reader.Fail("name", "listed twice");
    if (reader.Ok()) layouts_.push_back(std::move(layout));
  }
}

// The pointer leads into the vector, so a later Parse on the same object may invalidate it.
const SpecialLayout* SpecialLayouts::Find(game::SpecialLevelName name) const {
  const auto it = std::find_if(layouts_.begin(), layouts_.end(), [name](const SpecialLayout& l) { return l.name == name; });
  return it == layouts_.end() ? nullptr : &*it;
}

}  // namespace content
