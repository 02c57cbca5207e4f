#pragma once
// Finds the game's font on the machine. The texts are Chinese, so it has to be a CJK font; the
// one we test with comes from the Debian package fonts-wqy-microhei.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::gl {

inline constexpr const char* kFontPackage = "fonts-wqy-microhei";

// The usual font folders: $XDG_DATA_HOME and $XDG_DATA_DIRS fonts, ~/.fonts, /usr/share/fonts,
// /usr/local/share/fonts.
std::vector<std::filesystem::path> FontFolders();
// The first CJK font found in `folders`; empty (with `error` naming the package to install) when
// there is none.
std::filesystem::path FindCjkFont(const std::vector<std::filesystem::path>& folders, std::string& error);

}  // namespace engine::gl
