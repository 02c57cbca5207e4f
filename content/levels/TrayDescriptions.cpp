/*
 * Turns JSON text into a list of named trays and collects mistakes as messages, so one bad tray
 * does not cost the others. Default runs LoadFolder once; LoadFolder sorts the folder's .json
 * files and gives each text to Parse, which passes each tray value to ReadTray and stores those it
 * accepts. One trays_ list and one errors_ list serve all files, so names are compared across
 * files and the file order decides which of two equal names stays.
 */
#include "content/levels/TrayDescriptions.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace content {
namespace {

using nlohmann::json;

// Reads one tray; returns false (with every mistake recorded) when it cannot be used.
bool ReadTray(const json& value, const std::string& where, const FoodCatalogue& catalogue, TrayDescription& tray,
              std::vector<std::string>& errors) {
  ContentEntryReader reader(value, where, errors);
  if (!value.is_array() || value.empty()) {
    reader.Fail("", "expected a list of sets, at least one");
    return false;
  }
  if (value.size() > static_cast<std::size_t>(TrayDescriptions::kMaxSets)) {
    reader.Fail("", fmt::format("{} sets; at most {} sets fit a tray", value.size(), TrayDescriptions::kMaxSets));
    return false;
  }
  // A faulty entry does not end the loop, so the later entries are still checked and one load
  // reports their mistakes too.
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto entry = reader.Nested(fmt::format("[{}]", i), value[i]);
    if (!entry) continue;
    TraySet set;
    entry->Food("food", true, set.type);
    // A set whose type is none skips this lookup and the repeat message below, so two such sets
    // are not reported as one food listed twice.
    if (set.type != game::FoodItemType::none && catalogue.Find(set.type) == nullptr) {
      entry->Fail("food", fmt::format("{} is not in the food catalogue", game::ToString(set.type)));
    }
    if (const auto count = entry->Int("count", true, 1, TrayDescriptions::kMaxCount)) set.count = *count;
    // The search must come before push_back, or each set would match itself.
    const bool twice = std::any_of(tray.sets.begin(), tray.sets.end(),
                                   [&set](const TraySet& s) { return s.type == set.type; });
    if (twice && set.type != game::FoodItemType::none) entry->Fail("food", "listed twice in one tray");
    // Pushed even after a failure so later entries are compared with it; Parse drops the whole
    // tray when the result is false.
    tray.sets.push_back(set);
  }
  return reader.Ok();
}

}  // namespace

void TrayDescriptions::Parse(std::string_view text, const std::string& fileName, const FoodCatalogue& catalogue) {
  const std::optional<json> root = ParseContentDocument(text, fileName, errors_);
  if (!root) return;
  const auto trays = root->is_object() ? root->find("trays") : root->end();
  if (trays == root->end() || !trays->is_object()) {
    errors_.push_back(fileName + ": field \"trays\": expected an object of named trays");
    return;
  }
  if (trays->size() > kMaxTraysPerFile) {
    errors_.push_back(fmt::format("{}: field \"trays\": {} trays, more than the {} a file may hold; the rest are left out",
                                  fileName, trays->size(), kMaxTraysPerFile));
  }
  std::size_t read = 0;
  for (const auto& [name, value] : trays->items()) {
    // Compares the count before this entry: entries 1 to 256 see 0 to 255 and entry 257 stops the
    // loop. Rejected trays count as well.
    if (read++ == kMaxTraysPerFile) break;
    const std::string where = fileName + ": tray " + ContentEntryReader::Quoted(name);
    // Trays turned down earlier were never stored, so their names are still free here.
    if (Find(name) != nullptr) {
      errors_.push_back(where + ": a tray of this name exists already; the first is kept");
      continue;
    }
    TrayDescription tray{name, {}};
    if (ReadTray(value, where, catalogue, tray, errors_)) trays_.push_back(std::move(tray));
  }
}

TrayDescriptions TrayDescriptions::LoadFolder(const std::string& folder, const FoodCatalogue& catalogue) {
  TrayDescriptions descriptions;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // Given an error code, a folder that cannot be opened yields an end iterator: no pass is made
  // and the message below is recorded.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) descriptions.errors_.push_back(folder + ": cannot be read: " + error.message());
  // Directory order is unspecified. Sorting makes the same file win a repeated name on each run:
  // a.json before b.json.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    if (const std::optional<std::string> text = ReadContentFile(path.string(), descriptions.errors_)) {
      descriptions.Parse(*text, path.string(), catalogue);
    }
  }
  return descriptions;
}

const TrayDescriptions& TrayDescriptions::Default() {
  static const TrayDescriptions descriptions = [] {
    TrayDescriptions loaded = LoadFolder((ContentDirectory() / "levels").string(), FoodCatalogue::Default());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return descriptions;
}

// The result points into trays_, so a later Parse that adds a tray can invalidate it. An unknown
// name gives null.
const TrayDescription* TrayDescriptions::Find(std::string_view name) const {
  const auto it = std::find_if(trays_.begin(), trays_.end(), [name](const TrayDescription& t) { return t.name == name; });
  return it == trays_.end() ? nullptr : &*it;
}

}  // namespace content
