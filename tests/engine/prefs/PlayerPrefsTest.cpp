/*
 * Exercises the key-value store through its public static calls: typed reads and writes, odd keys,
 * nested batches, damaged files and the choice of folder. The store is one global state, so the
 * order of Open, Close and Reopen matters, and values set without an open store live in memory
 * only. Most expectations are checked again after reopening, which shows that they came from disk.
 * Log capture tells a silent default from one that was given with a warning.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/prefs/PrefsTest.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using prefs_test::PrefsTest;
using namespace std::string_literals;

using Stored = std::variant<int, float, std::string>;

// A variant holds one alternative at a time, so exactly one of these branches writes.
void Write(const std::string& key, const Stored& value) {
  if (const int* i = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}

int WarningsAndErrors(const LogCapture& capture) {
  int count = 0;
  // Levels compare by severity, and each comparison adds 0 or 1.
  for (const engine::LogLine& line : capture.Lines()) count += line.level >= LogLevel::Warning;
  return count;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Stream buffer iterators skip no whitespace and keep NUL bytes, so the result can be compared
  // byte for byte. A file that cannot be opened reads as empty.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are written out
  // before the caller opens the store.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// No case stores any of these defaults, so a returned default cannot be mistaken for a stored
// value.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "default";
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct TypingCase {
  std::string key;
  std::vector<Stored> writes;  // in order; the key holds the last one
  // What each getter must return. Only the getter matching the last write sees the value; the
  // others give the defaults above.
  int asInt;
  float asFloat;
  std::string asString;
};

// Near misses matter here: the string "42" must not read as an int, nor 3.0f as 3, and zero and
// the empty string must count as present.
const TypingCase kTypingCases[] = {
    {"absent", {}, kIntDefault, kFloatDefault, kStringDefault},
    {"int", {42}, 42, kFloatDefault, kStringDefault},
    {"zero int", {0}, 0, kFloatDefault, kStringDefault},
    {"smallest int", {INT_MIN}, INT_MIN, kFloatDefault, kStringDefault},
    {"largest int", {INT_MAX}, INT_MAX, kFloatDefault, kStringDefault},
    {"float", {0.1f}, kIntDefault, 0.1f, kStringDefault},
    {"whole float", {3.0f}, kIntDefault, 3.0f, kStringDefault},
    {"infinite float", {-kInfinity}, kIntDefault, -kInfinity, kStringDefault},
    {"string", {"red_White"s}, kIntDefault, kFloatDefault, "red_White"},
    {"numeric string", {"42"s}, kIntDefault, kFloatDefault, "42"},
    {"empty string", {""s}, kIntDefault, kFloatDefault, ""},
    {"string with NUL", {"饭\0团"s}, kIntDefault, kFloatDefault, "饭\0团"s},
    {"int rewritten as string", {5, "five"s}, kIntDefault, kFloatDefault, "five"},
    {"string rewritten as float", {"x"s, 2.5f}, kIntDefault, 2.5f, kStringDefault},
};

// A stored key read as either of the other two types gives that reader's default and a warning
// naming the key, since the caller is about to act on the default; an absent key is silent.
void ExpectTypedReads(const TypingCase& c) {
  SCOPED_TRACE(c.key);
  LogCapture capture;
  EXPECT_EQ(PlayerPrefs::HasKey(c.key), !c.writes.empty());
  EXPECT_EQ(PlayerPrefs::GetInt(c.key, kIntDefault), c.asInt);
  EXPECT_EQ(PlayerPrefs::GetFloat(c.key, kFloatDefault), c.asFloat);
  EXPECT_EQ(PlayerPrefs::GetString(c.key, kStringDefault), c.asString);
  // Of three typed reads one matches and two do not, hence two warnings. HasKey must add none.
  EXPECT_EQ(WarningsAndErrors(capture), c.writes.empty() ? 0 : 2);
  for (const engine::LogLine& line : capture.Lines()) {
    EXPECT_EQ(line.level, LogLevel::Warning);
    // The quotes are part of the search, so a warning about "zero int" does not pass for one about
    // "int".
    EXPECT_NE(line.text.find("\"" + c.key + "\""), std::string::npos) << line.text;
  }
}

TEST_F(PrefsTest, ReadsGiveTheStoredValueOnlyAsItsOwnTypeBeforeAndAfterReopening) {
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  for (const TypingCase& c : kTypingCases) {
    for (const Stored& value : c.writes) Write(c.key, value);
  }
  // Kept out of the table because NaN compares unequal to itself, so EXPECT_EQ would fail even on
  // a correct read.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

  for (const TypingCase& c : kTypingCases) ExpectTypedReads(c);
  Reopen();
  for (const TypingCase& c : kTypingCases) ExpectTypedReads(c);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", kFloatDefault)));
  EXPECT_EQ(PlayerPrefs::GetInt("nan", kIntDefault), kIntDefault);
}

TEST_F(PrefsTest, WithoutAnOpenStoreValuesLiveInMemoryUntilClose) {
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::Directory(), fs::path());
  PlayerPrefs::SetInt("Coins", 30);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 30);

  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::Directory(), folder_.Path());
  // Opening does not carry values from memory into the file.
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
  PlayerPrefs::SetInt("Coins", 40);

  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  // The 40 is in the file but must not be visible once the store is closed; it returns with the
  // next Open.
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), -1);
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
}

TEST_F(PrefsTest, AnyBytesNameExactlyOneKey) {
  const std::vector<std::string> keys = {
      "plain", "Plain", "plain ", "it's \"quoted\"", "'); DROP TABLE prefs; --", "%s{}%n",
      "LunchBox3_UnlockedStatus", "午餐盒", "🍱", "", "nul", "nul\0tail"s, "\xff\xfe"s};
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  // Each key stores its own index, so two keys that were confused would show. If keys were cut at
  // the NUL, "nul" would read 11, written under its longer neighbour, instead of 10.
  for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
  Reopen();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
  }

  PlayerPrefs::DeleteKey("nul");
  PlayerPrefs::DeleteKey("never written");
  // Only "nul" may be gone: the key that continues after a NUL survives, and deleting an unknown
  // key changes nothing.
  for (const std::string& key : keys) EXPECT_EQ(PlayerPrefs::HasKey(key), key != "nul") << key;

  PlayerPrefs::DeleteAll();
  Reopen();
  for (const std::string& key : keys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  PlayerPrefs::SetInt("after", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

struct BatchCase {
  const char* name;
  bool cancelInner;
  bool cancelOuter;
  int outerValue;  // what "outer" holds afterwards; it was 0 before
  int innerValue;  // likewise "inner"
};

// An inner batch can be undone alone, but its commit is provisional: when the outer one is
// cancelled, the inner value also returns to 0.
TEST_F(PrefsTest, BatchesLandWholeOrNotAtAllAndOnlyTheOutermostCommits) {
  const BatchCase cases[] = {
      {"both commit", false, false, 1, 1},
      {"inner cancelled", true, false, 1, 0},
      {"outer cancelled after inner committed", false, true, 0, 0},
      {"both cancelled", true, true, 0, 0},
  };
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Written outside any batch, so these zeros are the state a cancelled batch has to return to.
    PlayerPrefs::SetInt("outer", 0);
    PlayerPrefs::SetInt("inner", 0);
    {
      PlayerPrefs::Batch outer;
      PlayerPrefs::SetInt("outer", 1);
      {
        PlayerPrefs::Batch inner;
        PlayerPrefs::SetInt("inner", 1);
        // Cancel undoes the inner write only; the outer value of 1 set before it still lands.
        if (c.cancelInner) inner.Cancel();
      }
      if (c.cancelOuter) outer.Cancel();
    }
    // Both batches have ended with their scopes by now, and reopening reads what was really
    // committed.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("outer", -1), c.outerValue);
    EXPECT_EQ(PlayerPrefs::GetInt("inner", -1), c.innerValue);
  }
}

TEST_F(PrefsTest, SaveInsideABatchWaitsForItAndKeepsEverything) {
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  {
    PlayerPrefs::Batch day;
    PlayerPrefs::SetInt("DayNumber", 2);
    // Called between two writes of one batch: neither the write before it nor the one after it may
    // be lost.
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("SceneIndex", 2);
  }
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("DayNumber"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("SceneIndex"), 2);
}

// Returns the one file whose name starts with prefs.db.corrupt- and has no companion suffix.
std::optional<fs::path> MovedAsideFile(const fs::path& folder) {
  std::optional<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // SQLite names its write-ahead log and shared-memory files with these suffixes; they may be
    // moved along with the database and are not counted.
    if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      // ADD_FAILURE does not stop the loop, so the last match is returned in that case.
      if (found) ADD_FAILURE() << "more than one damaged file moved aside";
      found = entry.path();
    }
  }
  return found;
}

struct DamageCase {
  const char* name;
  // Writes over a real store's file; returns the bytes it left there.
  std::string (*damage)(const fs::path& file);
};

// The text does not begin with SQLite's file signature, so the file cannot be taken for a database
// at all.
std::string FillWithGarbage(const fs::path& file) {
  std::string garbage;
  while (garbage.size() < 8192) garbage += "this is not a database ";
  WriteFile(file, garbage);
  return garbage;
}

// Keeps the valid header but scribbles over the table's pages.
std::string ScribbleOverPages(const fs::path& file) {
  std::string bytes = ReadFile(file);
  // Starts past the first 4096 bytes, which hold the header, and overwrites every seventh byte
  // after them. A file no longer than that would stay undamaged.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
  WriteFile(file, bytes);
  return bytes;
}

TEST_F(PrefsTest, ADamagedDatabaseIsMovedAsideAndAFreshOneStarted) {
  const DamageCase cases[] = {
      {"garbage file", FillWithGarbage},
      {"damaged pages", ScribbleOverPages},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so that a file moved aside in one is not counted in the next.
    prefs_test::TempFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
    ASSERT_TRUE(PlayerPrefs::Open(folder.Path()));
    // Four hundred rows make the file grow past its first 4096 bytes, which the page damage needs.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key " + std::to_string(i), "some value");
    PlayerPrefs::Close();
    const std::string damagedBytes = c.damage(file);

    LogCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(folder.Path()));
    const std::optional<fs::path> aside = MovedAsideFile(folder.Path());
    ASSERT_TRUE(aside.has_value());
    // The damaged file must be kept byte for byte, so that its contents can still be looked into.
    EXPECT_EQ(ReadFile(*aside), damagedBytes);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains(file.string()));
    EXPECT_TRUE(capture.Contains(aside->string()));

    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("key 1"));
    PlayerPrefs::SetInt("Coins", 75);
    PlayerPrefs::Close();
    // From here the log must stay empty: the fresh database has to open without being taken for a
    // damaged one.
    capture.Clear();
    ASSERT_TRUE(PlayerPrefs::Open(folder.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 75);
    EXPECT_EQ(capture.Lines().size(), 0u);
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeFallsBackToMemoryWithAnError) {
  const fs::path blocker = folder_.Path() / "blocker";
  WriteFile(blocker, "a file where the folder should be");
  LogCapture capture;
  // The parent is a regular file, so no folder can be created beneath it.
  EXPECT_FALSE(PlayerPrefs::Open(blocker / "bento-days"));
  EXPECT_EQ(capture.Count("blocker"), 1);
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetInt("Coins", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
  EXPECT_EQ(ReadFile(blocker), "a file where the folder should be");
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the pointer from getenv may not stay valid once the variable is
    // changed.
    if (const char* old = getenv(name)) old_ = old;
    Apply(value);
  }
  // An empty optional means the variable was not set before, so it is removed rather than set to
  // an empty string.
  ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }
  // A copy would restore the variable a second time, at the end of its own scope.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PlayerPrefsDefaultDirectory, IsTheProgramsFolderUnderXdgDataHomeElseHome) {
  struct Case {
    // Null leaves the variable unset. Unset, empty and relative values all fall back to
    // .local/share under the home folder; only an absolute path is used.
    const char* dataHome;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/a-game"},
      {nullptr, "/home/p", "/home/p/.local/share/a-game"},
      {"", "/home/p", "/home/p/.local/share/a-game"},
      {"relative/dir", "/home/p", "/home/p/.local/share/a-game"},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each pass, so no case sees the values of the one
    // before.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(PlayerPrefs::DefaultDirectory("a-game"), c.expected) << (c.dataHome ? c.dataHome : "unset");
  }
}

}  // namespace
