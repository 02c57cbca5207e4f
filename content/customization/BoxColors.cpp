/*
 * Turns the JSON list of box colour schemes into checked values, and those into the material asset
 * the boxes share. Load reads the text and hands it to Parse, which takes the entries one by one
 * and keeps the good schemes and the error messages side by side in one BoxColors. Default does
 * this once for the shipped list and logs what went wrong; DefaultBoxColorData then builds the
 * materials from it, also once.
 */
#include "content/customization/BoxColors.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace content {

using nlohmann::json;

namespace {

// An empty optional never equals a plain value, so a name without a code passes the comparison and
// is returned empty, just as "none" is.
std::optional<game::LunchBoxColorCode> SchemeCode(const std::string& name) {
  const std::optional<game::LunchBoxColorCode> code = game::ColorCodeFromName(name);
  if (code == game::LunchBoxColorCode::none) return std::nullopt;  // "none" is no colour to wear
  return code;
}

std::optional<BoxColorScheme> ReadScheme(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  ContentEntryReader reader(entry, where, errors);
  if (!entry.is_object()) {
    reader.Fail("", "expected an object");
    return std::nullopt;
  }
  BoxColorScheme scheme;
  reader.Name("code", true, "colour code", SchemeCode, scheme.code);
  // All three colours are required. The loop goes on after a missing one and Ok is asked only at
  // the end, so a single load can report several faults of the same entry.
  for (const auto& [field, into] : {std::pair{"body", &scheme.body}, {"lid", &scheme.lid}, {"accent", &scheme.accent}}) {
    if (!entry.contains(field)) reader.Fail(field, "missing");
    reader.Color(field, *into);
  }
  scheme.tryIt = reader.Bool("tryIt", false);
  if (!reader.Ok()) return std::nullopt;
  return scheme;
}

std::shared_ptr<engine::Material> BoxMaterial(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(name, color);
  material->SetSmoothness(0.45f);  // as the boxes are built
  return material;
}

}  // namespace

BoxColors BoxColors::Parse(std::string_view text, const std::string& fileName) {
  BoxColors colors;
  const std::optional<json> entries = ParseContentList(text, fileName, "colors", "colours", kMaxSchemes, colors.errors_);
  // Without a usable list the result has no schemes, only the errors gathered so far.
  if (!entries) return colors;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const std::string where = fileName + ": " + EntryLabel(i, (*entries)[i], "code");
    std::optional<BoxColorScheme> scheme = ReadScheme((*entries)[i], where, colors.errors_);
    if (!scheme) continue;
    // The first good entry of a code wins. A faulty entry was skipped above and does not claim its
    // code, so a later correct entry with that code is still accepted.
    const bool taken = std::any_of(colors.schemes_.begin(), colors.schemes_.end(),
                                   [&](const BoxColorScheme& known) { return known.code == scheme->code; });
    if (taken) {
      colors.errors_.push_back(where + ": field \"code\": " + game::ToString(scheme->code) +
                               " is given by an earlier entry; left out");
      continue;
    }
    colors.schemes_.push_back(*scheme);
  }
  return colors;
}

BoxColors BoxColors::Load(const std::string& path) {
  BoxColors colors;
  if (const std::optional<std::string> text = ReadContentFile(path, colors.errors_)) return Parse(*text, path);
  return colors;
}

const BoxColors& BoxColors::Default() {
  // The static is filled on the first call and kept until the program ends, so each error is
  // logged once and later changes to the file are not picked up.
  static const BoxColors colors = [] {
    BoxColors loaded = Load((ContentDirectory() / "customization/box_colors.json").string());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return colors;
}

// Each call makes three new materials per scheme; boxes that should share them must go through
// DefaultBoxColorData.
std::shared_ptr<const game::LunchBoxColorDataSO> BoxColors::MakeColorData() const {
  auto data = std::make_shared<game::LunchBoxColorDataSO>();
  for (const BoxColorScheme& scheme : schemes_) {
    const std::string name = game::ToString(scheme.code);
    game::LunchBoxColor color;
    color.colorCode = scheme.code;
    color.material = BoxMaterial(name + "_Body", scheme.body);
    color.lidMaterial = BoxMaterial(name + "_Lid", scheme.lid);
    color.accentMaterial = BoxMaterial(name + "_Accent", scheme.accent);
    data->LunchBoxColors.push_back(std::move(color));
  }
  return data;
}

std::shared_ptr<const game::LunchBoxColorDataSO> DefaultBoxColorData() {
  static const std::shared_ptr<const game::LunchBoxColorDataSO> data = BoxColors::Default().MakeColorData();
  return data;
}

}  // namespace content
