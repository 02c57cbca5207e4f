#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<app::Options> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "bento");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::string error;
  auto options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
  EXPECT_TRUE(options) << error;
  return options;
}

TEST(Options, ADeviceShapeOpensAWindowOfThatShapeUnlessTheWindowIsGiven) {
  struct Case {
    std::vector<std::string> args;
    int width, height;
  };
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

}  // namespace
