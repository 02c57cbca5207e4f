// The game finds its data from where the program is, in the build tree's and the installed
// tree's layout, and goes where the player points without ever passing a wrong folder over.
#include "content/ContentLocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds throwaway folder trees under the system's temporary directory and asks the content search
// to pick one, checking the order of the candidates and the error text when none fits. The first
// two tests pass the named, environment and program folders explicitly, so the real environment
// plays no part in them; the last one searches from the running process itself. The fixture gives
// each of its tests an empty tree and removes it afterwards.
class ContentLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's trees. Tests
    // within one process share the path, so it is emptied before use.
    root_ = fs::temp_directory_path() / ("bento-content-location-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A folder with the game's data in it, under the test's root.
  fs::path Content(const std::string& where) {
    const fs::path folder = root_ / where;
    fs::create_directories(folder / "foods");
    // An empty list is enough, because the search recognises a data folder by the presence of
    // foods/foods.json.
    std::ofstream(folder / "foods" / "foods.json") << "[]";
    return folder;
  }
  fs::path Folder(const std::string& where) {
    fs::create_directories(root_ / where);
    return root_ / where;
  }

  fs::path root_;
};

TEST_F(ContentLocation, TheNamedFolderWinsThenTheEnvironmentsThenTheInstalledLayoutThenBesideTheProgram) {
  // Seen from prefix/bin, this one is ../share/bento-days/content and the next is ./content. Both
  // exist during the table, so the installed layout has to win over the flat copy.
  const fs::path installed = Content("prefix/share/bento-days/content");
  const fs::path beside = Content("prefix/bin/content");
  const fs::path program = Folder("prefix/bin");
  const fs::path mine = Content("mine");
  const fs::path env = Content("env");
  struct Case {
    const char* what;
    content::ContentSearch search;
    fs::path expected;
  };
  // Lower-ranked candidates exist in these rows too, so a row proves precedence and not just that
  // a folder can be found. The last row goes in relative to the working directory and must come
  // back as the full path.
  const Case cases[] = {
      {"--content-dir", {mine, env, program}, mine},
      {"the environment", {{}, env, program}, env},
      {"the installed layout", {{}, {}, program}, installed},
      {"a relative named folder", {fs::relative(mine), {}, program}, mine},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(content::FindContentDirectory(c.search, error), c.expected) << c.what << ": " << error;
  }
  fs::remove_all(installed);
  std::string error;
  EXPECT_EQ(content::FindContentDirectory({{}, {}, program}, error), beside) << "a flat copy: " << error;
}

TEST_F(ContentLocation, AWrongOrMissingFolderIsAnErrorThatSaysWhereItLooked) {
  Content("prefix/share/bento-days/content");
  const fs::path program = Folder("prefix/bin");
  const fs::path empty = Folder("empty");
  const fs::path lonely = Folder("lonely/bin");
  struct Case {
    const char* what;
    content::ContentSearch search;
    std::string message;
  };
  // In the first two rows the installed folder would match, yet the search must stop with an error
  // at the folder that was asked for. Only the third row, with nothing asked for, lists the places
  // tried.
  const Case cases[] = {
      {"a named folder without data, though the program's tree has it", {empty, {}, program},
       "--content-dir " + empty.string() + " holds no game content (no foods/foods.json there)"},
      {"an environment folder without data", {{}, root_ / "nowhere", program},
       "BENTO_CONTENT_DIR=" + (root_ / "nowhere").string() + " holds no game content"},
      {"a program with no data around it", {{}, {}, lonely},
       "no game content found in " + (root_ / "lonely/share/bento-days/content").string() + " or " +
           (lonely / "content").string() + "; --content-dir or BENTO_CONTENT_DIR names the folder"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(content::FindContentDirectory(c.search, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

TEST(ContentLocationOfThisBuild, TheTestProgramsFindTheDataThroughTheBuildTreesInstalledLayout) {
  const content::ContentSearch search = content::ContentSearch::ForThisProcess();
  // The variable outranks the installed layout, so with it set this test would not exercise the
  // build tree.
  if (!search.environment.empty()) GTEST_SKIP() << "BENTO_CONTENT_DIR is set";
  std::string error;
  const auto found = content::FindContentDirectory(search, error);
  ASSERT_TRUE(found) << error;
  EXPECT_TRUE(fs::exists(*found / "days" / "day1.json"));
  EXPECT_EQ(content::ContentDirectory(), *found);
}

}  // namespace
