/*
 * Runs whole command lines through the option parser and checks the resulting settings or the
 * refusal. Parse is for lines that must be accepted, and Refusal returns the message, empty on
 * acceptance. The tables cover window sizes, headless defaults, the frame on which scheduled input
 * ends, and which options can be combined.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A refusal is recorded as a failure here along with its message, but does not stop the test.
// Callers therefore assert on the returned optional before they dereference it.
std::optional<app::Options> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "bento");
  std::vector<char*> argv;
  // The pointers refer to the strings inside args, so the program name has to be inserted before
  // this loop; a later insert could move the strings.
  for (std::string& arg : args) argv.push_back(arg.data());
  std::string error;
  auto options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
  EXPECT_TRUE(options) << error;
  return options;
}

// The one line a refused command line gets; empty when it was accepted.
std::string Refusal(std::vector<std::string> args) {
  args.insert(args.begin(), "bento");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::string error;
  const auto options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
  // A message and a result must exclude each other: a refusal without a reason fails here, and so
  // does an accepted line that leaves a message behind. This check runs for each line passed to
  // Refusal.
  EXPECT_EQ(options.has_value(), error.empty()) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  return error;
}

TEST(Options, ADeviceShapeOpensAWindowOfThatShapeUnlessTheWindowIsGiven) {
  struct Case {
    std::vector<std::string> args;
    int width, height;
  };
  // Without options the window is 540x960. A device keeps the height of 960 and changes the width,
  // while an explicit --window wins whether it comes before or after --device.
  const Case cases[] = {
      {{}, 540, 960},
      {{"--device", "tablet"}, 600, 960},
      {{"--device", "phone"}, 432, 960},
      {{"--device", "tablet", "--window", "800x600"}, 800, 600},
      {{"--window", "800x600", "--device", "phone"}, 800, 600},
  };
  for (const Case& c : cases) {
    const auto options = Parse(c.args);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowWidth, c.width) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options->windowHeight, c.height) << ::testing::PrintToString(c.args);
  }
}

TEST(Options, HeadlessRunsAreAPhoneWhoseClicksArePixelsOfThePhonesWindow) {
  struct Case {
    std::vector<std::string> args;
    std::string device;
    int width, height;
  };
  // Headless alone implies the phone and its 432x960 area, and a named device replaces it. The
  // last case shows that a click by itself does not: the device stays empty and the window keeps
  // its default width.
  const Case cases[] = {
      {{"--headless", "--click", "216,840@40"}, "phone", 432, 960},
      {{"--headless", "--device", "tablet", "--drag", "10,10:20,20@5"}, "tablet", 600, 960},
      {{"--click", "216,840@40"}, "", 540, 960},
  };
  for (const Case& c : cases) {
    const auto options = Parse(c.args);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->device, c.device) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options->windowWidth, c.width) << ::testing::PrintToString(c.args);
    EXPECT_EQ(options->windowHeight, c.height) << ::testing::PrintToString(c.args);
  }
  // The click is pressed on frame 700 and released one frame later, on 701. The drag ends on 650 +
  // 40 = 690, so the click decides the last frame.
  const auto late = Parse({"--headless", "--click", "5,5@700", "--drag", "1,1:9,9@650+40"});
  ASSERT_TRUE(late);
  EXPECT_EQ(app::LastScheduledFrame(*late), 701) << "a run without --frames lasts to the last release";
}

TEST(Options, ReleasesAtTheTopOfTheFrameCountStayThereAndAreStillCheckedAgainstFrames) {
  // Both releases would pass the largest 32-bit int: the click by one, the drag at 2147483000 +
  // 1000 = 2147484000. They must stop at 2147483647, since a wrapped negative frame would look
  // earlier than the last one.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless", "--click", "1,1@2147483647"},
                                               {"--headless", "--drag", "1,1:2,2@2147483000+1000"}}) {
    const auto options = Parse(args);
    ASSERT_TRUE(options);
    EXPECT_EQ(app::LastScheduledFrame(*options), 2147483647) << ::testing::PrintToString(args);
  }
  // The capped frame still counts as later than frame 5, so the line is refused rather than
  // slipping past the check.
  EXPECT_EQ(Refusal({"--frames", "5", "--click", "1,1@2147483647"}),
            "a --click or --drag releases on frame 2147483647, after the last frame (--frames 5)");
}

// --dev-panel turns on dev by itself, with no separate option for it on the line.
TEST(Options, TheOpenDeveloperPanelIsADevelopmentRun) {
  const auto options = Parse({"--dev-panel"});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->dev);
  EXPECT_TRUE(options->devPanelOpen);
}

TEST(Options, ACombinationThatCannotWorkIsRefusedWithWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string why;  // a piece of the refusal; empty: accepted
  };
  // The cases around 40 and 41 frames pin the boundary. A click on 40 releases on 41, which
  // --frames 40 refuses and --frames 41 accepts; a drag of 30+11 also ends on 41 and behaves the
  // same. Frame 0 is refused because counting starts at 1.
  const Case cases[] = {
      {{"--save-dir", ""}, "--save-dir needs a folder; an empty one would mean the player's own save"},
      {{"--content-dir", ""}, "--content-dir needs a folder"},
      {{"--screenshot", "", "--frames", "5"}, "--screenshot needs a file name"},
      {{"--headless", "--screenshot", "a.png", "--frames", "5"}, "--screenshot needs the window"},
      {{"--headless", "--window", "800x600"}, "--window sizes the window, and a headless run has none"},
      {{"--window", "800x600", "--headless"}, "--window sizes the window"},
      {{"--headless", "--fullscreen"}, "--fullscreen needs the window"},
      {{"--headless", "--gles"}, "--gles needs the window"},
      {{"--headless", "--frame-stats"}, "--frame-stats times the window's frames"},
      {{"--autoplay", "1"}, "--autoplay plays headless only: add --headless"},
      {{"--headless", "--autoplay", "1", "--frames", "10"}, "--frames cannot be used with --autoplay"},
      {{"--headless", "--autoplay", "1", "--click", "1,1@5"}, "--click and --drag cannot be used with --autoplay"},
      {{"--headless", "--autoplay", "1", "--drag", "1,1:2,2@5"}, "--click and --drag cannot be used with --autoplay"},
      {{"--headless", "--autoplay-keep-coins"}, "--autoplay-keep-coins goes with --autoplay DAYS"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
      {{"--frames", "40", "--click", "10,10@40"}, "releases on frame 41, after the last frame (--frames 40)"},
      {{"--headless", "--frames", "40", "--drag", "1,1:5,5@30+11"}, "releases on frame 41"},
      {{"--click", "10,10@0"}, "frames count from 1"},
      {{"--drag", "1,1:5,5@0"}, "frames count from 1"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--lang", "fr"}, "--lang takes zh or en, not 'fr'"},
      {{"--seen-with", "protanopia", "--frames", "5"}, "--seen-with changes the screenshot"},
      {{"--seen-with", "tritanopia"}, "--seen-with takes deuteranopia or protanopia"},
      // What does work together.
      {{"--frames", "41", "--click", "10,10@40"}, ""},
      {{"--headless", "--frames", "41", "--drag", "1,1:5,5@30+11"}, ""},
      {{"--screenshot", "a.png", "--frames", "5", "--window", "800x600"}, ""},
      {{"--headless", "--autoplay", "2", "--seed", "3", "--device", "tablet", "--verbose"}, ""},
      {{"--headless", "--autoplay", "1", "--autoplay-keep-coins"}, ""},
      {{"--headless", "--save-dir", "some/folder", "--content-dir", "elsewhere"}, ""},
      {{"--headless", "--dev-panel"}, "--dev-panel draws the developer panel in the window"},
      {{"--dev-panel", "--frames", "5"}, ""},
      {{"--headless", "--lang", "en"}, ""},
      {{"--screenshot", "a.png", "--frames", "5", "--seen-with", "deuteranopia"}, ""},
  };
  for (const Case& c : cases) {
    const std::string error = Refusal(c.args);
    // An empty string is found in any text, so accepted lines need their own exact comparison; the
    // search below would pass whatever the message was.
    if (c.why.empty()) {
      EXPECT_EQ(error, "") << ::testing::PrintToString(c.args);
    } else {
      EXPECT_NE(error.find(c.why), std::string::npos) << ::testing::PrintToString(c.args) << ": " << error;
    }
  }
}

}  // namespace
