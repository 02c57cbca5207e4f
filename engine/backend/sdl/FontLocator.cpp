/*
 * Builds a list of font folders from the environment and fixed system paths, then walks them for
 * the best-ranked name in kFontFiles. The file's rank decides before the folder's place in the
 * list, so folder order only settles ties between equal names. Environment variables are read
 * afresh on each call and nothing is cached.
 */
#include "engine/backend/sdl/FontLocator.h"

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <system_error>

namespace engine::gl {
namespace {

// In order of preference; all of them carry Latin and CJK glyphs.
constexpr const char* kFontFiles[] = {"wqy-microhei.ttc", "wqy-zenhei.ttc", "NotoSansCJK-Regular.ttc",
                                      "NotoSansCJKsc-Regular.otf", "DroidSansFallbackFull.ttf"};

// An unset or empty variable adds nothing, and empty items are dropped, so "/a::/b" with suffix
// "fonts" gives /a/fonts and /b/fonts.
void AddSplit(std::vector<std::filesystem::path>& out, const char* list, const char* suffix) {
  if (!list || !*list) return;
  std::stringstream stream(list);
  std::string item;
  while (std::getline(stream, item, ':')) {
    if (!item.empty()) out.push_back(std::filesystem::path(item) / suffix);
  }
}

}  // namespace

std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> folders;
  AddSplit(folders, std::getenv("XDG_DATA_HOME"), "fonts");
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.push_back(std::filesystem::path(home) / ".fonts");
  }
  AddSplit(folders, std::getenv("XDG_DATA_DIRS"), "fonts");
  folders.push_back("/usr/local/share/fonts");
  folders.push_back("/usr/share/fonts");
  return folders;
}

std::filesystem::path FindCjkFont(const std::vector<std::filesystem::path>& folders, std::string& error) {
  constexpr size_t kNone = std::size(kFontFiles);
  size_t bestRank = kNone;
  std::filesystem::path best;
  for (const auto& folder : folders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    // Errors go to ec instead of throwing. One during the walk ends this folder only, and a match
    // already found is kept.
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // Only ranks below bestRank are tried, so after a hit of rank 2 just names 0 and 1 can
      // replace it.
      for (size_t rank = 0; rank < bestRank; ++rank) {
        if (name == kFontFiles[rank]) {
          bestRank = rank;
          best = it->path();
          break;
        }
      }
      if (bestRank == 0) return best;
    }
  }
  if (bestRank != kNone) return best;
  error = std::string("no CJK font found in the usual font folders; install the Debian package ") +
          kFontPackage + " (apt-get install " + kFontPackage + ")";
  return {};
}

}  // namespace engine::gl
