// Runs the real player for the first frames of a fresh game, offscreen, and looks at the PNG it
// writes, the way a reviewer would.
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unordered_set>

namespace {

namespace fs = std::filesystem;

// Resolves the running program's own link, so the result does not depend on the working directory.
// This path exists on Linux.
fs::path PlayerBinary() {
  // The test program sits in <build>/tests, the player in <build>/app.
  return fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "bento";
}

// Opens a tiny window and drops it at once, just to learn whether a context can be had; the reason
// for a failure ends up in why. The driver chosen with setenv stays in this process's environment,
// so the player started later inherits it.
bool GlAvailable(std::string& why) {
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::BackendSettings settings;
  settings.width = 64;
  settings.height = 64;
  settings.audio = false;
  return engine::CreateSdlBackend(settings, why) != nullptr;
}

// Leaves status untouched when the pipe cannot be opened, so callers must preset it to a failing
// value. The output is read to its end before pclose, which keeps the child from blocking on a
// full pipe.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  status = pclose(pipe);
  return output;
}

TEST(GameScreenshot, StartOfDayOneIsDrawnWithText) {
  std::string why;
  if (!GlAvailable(why)) GTEST_SKIP() << "no OpenGL context here: " << why;
  const fs::path player = PlayerBinary();
  ASSERT_TRUE(fs::exists(player)) << player;
  // The process id keeps test runs going on side by side apart. Removing the folder first means
  // that no old save is loaded and the game starts fresh.
  const fs::path dir = fs::temp_directory_path() / ("bento-shot-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path png = dir / "day1.png";

  int status = -1;
  std::ostringstream command;
  // Quotes keep paths with spaces whole, and joining the error stream to the output puts the
  // player's own messages into the failure text below.
  command << "'" << player.string() << "' --screenshot '" << png.string() << "' --frames 120 --save-dir '"
          << (dir / "save").string() << "' 2>&1";
  const std::string output = RunCommand(command.str(), status);
  ASSERT_EQ(status, 0) << output;
  engine::FrameImage image;
  std::string error;
  ASSERT_TRUE(engine::ReadPng(png, image, error)) << error << "\n" << output;
  EXPECT_EQ(image.width, 540);
  EXPECT_EQ(image.height, 960);

  std::unordered_set<std::uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    // Packs red, green and blue into one number and leaves alpha out: F6, E7, D3 becomes 0xD3E7F6.
    colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 200u) << "the frame is blank or flat";

  std::smatch glyphs;
  // Relies on the player printing the word glyphs followed by a count; the first such pair in its
  // output is taken.
  ASSERT_TRUE(std::regex_search(output, glyphs, std::regex("glyphs (\\d+)"))) << output;
  EXPECT_GT(std::stoi(glyphs[1]), 0) << "no text on the start of day 1";
  fs::remove_all(dir);
}

}  // namespace
