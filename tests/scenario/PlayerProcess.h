#pragma once
// The real `bento` player run as its own process, the way a player starts it, with what it
// printed and what it left beside its save.
#include <filesystem>
#include <string>

namespace testing_support {

struct PlayerRun {
  int exitCode = -1;
  std::string out, err;
};

// The player of this build tree: the test programs sit in <build>/tests, the player in <build>/app.
std::filesystem::path PlayerBinary();
// `arguments` and `environment` (VAR=value words put in front) are shell words.
PlayerRun RunPlayer(const std::string& arguments, const std::string& environment = "");
// The publisher's statistics beside the save in `saveFolder` saw mini level `level` start.
bool LevelStarted(const std::filesystem::path& saveFolder, int level);

}  // namespace testing_support
