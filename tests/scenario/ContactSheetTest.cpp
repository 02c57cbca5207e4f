// `bento --contact-sheet`: one tile per food asked for, each showing the food itself in the box,
// and a clear refusal of a list that names no food. It draws, so it needs the window backend.
#if BENTO_WITH_WINDOW
#include "engine/backend/sdl/PngFile.h"
#include "tests/scenario/PlayerProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How far a pixel is from another, summed over red, green and blue.
int Distance(const engine::FrameImage& image, int x1, int y1, int x2, int y2) {
  const std::uint8_t* a = &image.rgba[(static_cast<std::size_t>(y1) * image.width + x1) * 4];
  const std::uint8_t* b = &image.rgba[(static_cast<std::size_t>(y2) * image.width + x2) * 4];
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Pixels of the square that differ clearly from its top-left corner (the bare floor or plate).
int Drawn(const engine::FrameImage& image, int left, int top, int size) {
  int drawn = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x)
      if (Distance(image, x, y, left, top) > 60) ++drawn;
  return drawn;
}

TEST(ContactSheet, EachFoodAskedForGetsATileWithTheFoodInTheBox) {
  const fs::path sheet = fs::temp_directory_path() / ("bento-contact-sheet-" + std::to_string(::getpid()) + ".png");
  const testing_support::PlayerRun run = testing_support::RunPlayer(
      "--contact-sheet '" + sheet.string() + "' --foods Apple,Fish,Milk1", "SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("contact sheet of 3 foods"), std::string::npos) << run.out;

  engine::FrameImage image;
  std::string error;
  ASSERT_TRUE(engine::ReadPng(sheet, image, error)) << error;
  fs::remove(sheet);
  // Three tiles in one row, each the box view (the left three fifths or so) beside the tray slot,
  // under the food's name. The middle of each box view holds its food, not bare floor, and the
  // three foods look different.
  constexpr int kGap = 6;
  const int tile = (image.width - kGap) / 3 - kGap;
  ASSERT_GT(tile, 200);
  const int top = image.height / 3, size = tile / 4;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int left = kGap + i * (tile + kGap) + tile / 6;
    EXPECT_GT(Drawn(image, left, top, size), size * size / 20);
  }
  int differing = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = 0; x < size; ++x)
      if (Distance(image, kGap + tile / 6 + x, y, 2 * kGap + tile + tile / 6 + x, y) > 60) ++differing;
  EXPECT_GT(differing, size * size / 20) << "the apple and the fish look alike";
}

TEST(ContactSheet, AListThatNamesNoFoodIsRefusedInOneLine) {
  const testing_support::PlayerRun run = testing_support::RunPlayer("--contact-sheet /tmp/none.png --foods Nope");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "bento: --foods names no food of the catalogue\n");
  EXPECT_FALSE(fs::exists("/tmp/none.png"));
}

}  // namespace
#endif
