#pragma once
// How the game names itself to the machine: the window's title and the folder of the player's
// save under the user's data directory. The engine takes both from here.
namespace app {

inline constexpr const char* kGameTitle = "Bento Days";
inline constexpr const char* kDataFolderName = "bento-days";

}  // namespace app
