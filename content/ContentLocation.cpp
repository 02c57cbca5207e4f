/*
 * Finds the folder with the game's data and remembers it for the process. A candidate counts when
 * the marker file is in it. ContentDirectory searches on its first call unless UseContentDirectory
 * has set a folder, and both work on the one static InUse record.
 */
#include "content/ContentLocation.h"

#include "engine/log/Log.h"
#include "engine/resources/ProgramFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace content {
namespace {

namespace fs = std::filesystem;

// Every day needs the food catalogue; a folder without it is not the game's data.
constexpr const char* kMarkerFile = "foods/foods.json";

bool HoldsContent(const fs::path& folder) {
  // With an error code, a folder that cannot be looked into counts as holding no content instead
  // of throwing.
  std::error_code error;
  return fs::is_regular_file(folder / kMarkerFile, error);
}

std::optional<fs::path> Named(const fs::path& folder, const std::string& by, std::string& error) {
  std::error_code ignored;
  // Made absolute so that a relative folder still points to the same place if the working
  // directory changes later.
  const fs::path absolute = fs::absolute(folder, ignored);
  if (HoldsContent(absolute)) return absolute.lexically_normal();
  error = by + folder.string() + " holds no game content (no " + kMarkerFile + " there)";
  return std::nullopt;
}

struct InUse {
  fs::path folder;
  // Tells "not searched yet" from "searched and found nothing", since the folder is empty in both
  // cases. A failed search is thus neither repeated nor logged again.
  bool settled = false;
};

InUse& Current() {
  static InUse current;
  return current;
}

}  // namespace

ContentSearch ContentSearch::ForThisProcess(fs::path chosen) {
  ContentSearch search;
  search.chosen = std::move(chosen);
  if (const char* variable = std::getenv(kContentDirVariable)) search.environment = variable;
  search.programFolder = engine::ProgramFolder();
  return search;
}

std::optional<fs::path> FindContentDirectory(const ContentSearch& search, std::string& error) {
  // Returns even on failure, so a wrong --content-dir does not fall through to the environment or
  // the program's folder.
  if (!search.chosen.empty()) return Named(search.chosen, "--content-dir ", error);
  if (!search.environment.empty()) return Named(search.environment, std::string(kContentDirVariable) + "=", error);
  std::vector<fs::path> beside;
  if (!search.programFolder.empty()) {
    beside.push_back((search.programFolder / ".." / BENTO_CONTENT_INSTALL_DIR).lexically_normal());
    beside.push_back(search.programFolder / "content");
  }
  for (const fs::path& folder : beside)
    if (HoldsContent(folder)) return folder;
  error = "no game content found";
  // With two candidates this reads "no game content found in A or B"; with no program folder
  // known, no place is listed.
  for (std::size_t i = 0; i < beside.size(); ++i) error += (i == 0 ? " in " : " or ") + beside[i].string();
  error += std::string("; --content-dir or ") + kContentDirVariable + " names the folder";
  return std::nullopt;
}

void UseContentDirectory(const fs::path& folder) { Current() = {folder, true}; }

// The reference is to the shared record, so a later UseContentDirectory changes what an earlier
// caller sees through it.
const fs::path& ContentDirectory() {
  InUse& current = Current();
  if (!current.settled) {
    std::string error;
    current.folder = FindContentDirectory(ContentSearch::ForThisProcess(), error).value_or(fs::path());
    if (current.folder.empty()) engine::Log::Error("{}", error);
    current.settled = true;
  }
  return current.folder;
}

}  // namespace content
