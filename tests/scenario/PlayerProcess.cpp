/*
 * Runs the player through the shell with both output streams sent to files in a temporary folder,
 * then returns their text with the exit code and deletes the folder. The call blocks until the
 * player ends, so the statistics beside the save can be read afterwards.
 */
#include "tests/scenario/PlayerProcess.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {
namespace {

std::string ReadAll(const fs::path& file) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

fs::path PlayerBinary() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "bento"; }

PlayerRun RunPlayer(const std::string& arguments, const std::string& environment) {
  // The counter separates runs within one test process, the process id separates test processes
  // running side by side.
  static int runs = 0;
  const fs::path folder =
      fs::temp_directory_path() / ("bento-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
  fs::create_directories(folder);
  const std::string command = environment + " '" + PlayerBinary().string() + "' " + arguments + " >'" +
                              (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  PlayerRun run;
  // -1 marks a run that did not exit normally, outside the usual 0 to 255.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(folder / "out");
  run.err = ReadAll(folder / "err");
  fs::remove_all(folder);
  return run;
}

bool LevelStarted(const fs::path& saveFolder, int level) {
  std::ifstream statistics(saveFolder / "statistics.jsonl");
  for (std::string line; std::getline(statistics, line);) {
    // With exceptions off, a malformed line gives a discarded value, which is_object() turns away.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.value("event", "") == "level_start" && event["params"].is_object() &&
        event["params"].value("level", "") == std::to_string(level))
      return true;
  }
  return false;
}

}  // namespace testing_support
