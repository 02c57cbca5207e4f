// The contact sheet's part of the command line: the file and the list of foods, and the
// combinations that cannot work refused in one line.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the result with its message, so a test can print why a line was refused when it expected
// success.
struct Parsed {
  std::optional<app::Options> options;
  std::string error;
};

// The arguments are taken by value because the parser wants writable char pointers. These point
// into the strings of args, so args must not change once argv is being filled; "bento" is
// therefore inserted first, in the program name's place.
Parsed ParseLine(std::vector<std::string> args) {
  args.insert(args.begin(), "bento");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  Parsed parsed;
  parsed.options = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.error);
  return parsed;
}

TEST(ContactSheetOptions, TheFoodsAreReadFromACommaListAndAWrongCombinationIsRefused) {
  const Parsed all = ParseLine({"--contact-sheet", "foods.png"});
  ASSERT_TRUE(all.options) << all.error;
  EXPECT_EQ(all.options->contactSheet, "foods.png");
  EXPECT_TRUE(all.options->contactSheetFoods.empty());

  // The doubled comma and the trailing one yield empty pieces, which are dropped: two foods
  // remain, not four.
  const Parsed some = ParseLine({"--contact-sheet", "foods.png", "--foods", "Milk1,,Sushi1,"});
  ASSERT_TRUE(some.options) << some.error;
  EXPECT_EQ(some.options->contactSheetFoods, (std::vector<std::string>{"Milk1", "Sushi1"}));

  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case refused[] = {
      {{"--headless", "--contact-sheet", "foods.png"}, "--contact-sheet needs the window: a headless run draws nothing"},
      {{"--foods", "Milk1"}, "--foods chooses the foods of --contact-sheet FILE"},
      {{"--contact-sheet", ""}, "--contact-sheet needs a file name"},
  };
  // The message is compared whole here, so any rewording of these refusals must be made in this
  // table too.
  for (const Case& c : refused) {
    SCOPED_TRACE(c.error);
    const Parsed parsed = ParseLine(c.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, c.error);
  }
}

}  // namespace
