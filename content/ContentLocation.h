#pragma once
// Where the game's data files are. The build tree and an installed tree share one layout, the
// data at <prefix>/share/bento-days/content beside <prefix>/bin, so the game finds its data from
// its own location wherever it was built, installed or copied to; the player can point elsewhere.
#include <filesystem>
#include <optional>
#include <string>

namespace content {

inline constexpr const char* kContentDirVariable = "BENTO_CONTENT_DIR";

struct ContentSearch {
  std::filesystem::path chosen;       // --content-dir; empty when not given
  std::filesystem::path environment;  // $BENTO_CONTENT_DIR; empty when unset or empty
  std::filesystem::path programFolder;

  // The environment's folder and the running program's, with `chosen` on top.
  static ContentSearch ForThisProcess(std::filesystem::path chosen = {});
};

// The chosen folder, else the environment's, else <program>/../share/bento-days/content, else
// <program>/content. A folder the player named that holds no game data is an error, never passed
// over for another. Nothing, with `error` saying where it looked, when no folder holds the data.
std::optional<std::filesystem::path> FindContentDirectory(const ContentSearch& search, std::string& error);

// Fixes the folder every content reader uses from now on (the player's, at start-up).
void UseContentDirectory(const std::filesystem::path& folder);
// The folder in use: the one fixed with UseContentDirectory, else the one this process's search
// finds (tests and tools); empty, the reason logged once, when there is none.
const std::filesystem::path& ContentDirectory();

}  // namespace content
