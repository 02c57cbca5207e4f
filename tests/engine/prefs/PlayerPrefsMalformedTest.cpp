// Rows that no PlayerPrefs call writes, the way a hand edit or another build could leave them,
// are planted with SQLite directly.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTest.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using prefs_test::PrefsTest;

// The getter a case reads with. It agrees with the row's type column in each case, so the default
// comes from the bad value and not from a type mismatch.
enum class Reader { Int, Float, String };

struct MalformedCase {
  const char* key;
  int type;             // the row's type column: 1 int, 2 float, 3 string
  const char* literal;  // the SQL value planted beside it
  Reader reader;
};

// The integer 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits; 1e300 is far above
// the largest float, about 3.4e38.
const MalformedCase kMalformedCases[] = {
    {"int holding text", 1, "'12abc'", Reader::Int},
    {"int beyond 32 bits", 1, "4294967296", Reader::Int},
    {"int holding a fraction", 1, "1.5", Reader::Int},
    {"float holding text", 2, "'1.5'", Reader::Float},
    {"float beyond float range", 2, "1e300", Reader::Float},
    {"string holding a number", 3, "5", Reader::String},
    {"string holding a blob", 3, "x'00ff'", Reader::String},
};

void Plant(const std::string& file, const MalformedCase& c) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The literal is spliced in so that SQL syntax picks the storage class: text, number or blob.
  // The key is cast because SQLite does not treat a text and a blob as equal.
  const std::string sql =
      std::string("INSERT INTO prefs(key, type, value) VALUES(CAST(?1 AS BLOB), ?2, ") + c.literal + ")";
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // SQLITE_STATIC means SQLite keeps the pointer without copying, so the key must live until the
  // statement is finalized.
  sqlite3_bind_text(insert, 1, c.key, -1, SQLITE_STATIC);
  sqlite3_bind_int(insert, 2, c.type);
  EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

TEST_F(PrefsTest, AMalformedValueGivesTheDefaultWithAWarningAndIsKept) {
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  // Opening once creates the table to plant into; closing keeps the store out of the way
  // meanwhile.
  PlayerPrefs::Close();
  for (const MalformedCase& c : kMalformedCases) Plant(DatabaseFile().string(), c);
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));

  for (const MalformedCase& c : kMalformedCases) {
    SCOPED_TRACE(c.key);
    LogCapture capture;
    switch (c.reader) {
      // The default differs from what a lenient conversion would give, such as 12 from '12abc' or
      // 1 from 1.5.
      case Reader::Int: EXPECT_EQ(PlayerPrefs::GetInt(c.key, 7), 7); break;
      case Reader::Float: EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 7.5f), 7.5f); break;
      case Reader::String: EXPECT_EQ(PlayerPrefs::GetString(c.key, "seven"), "seven"); break;
    }
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains(c.key));
    // A failed read must leave the row in place.
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
  }
}

}  // namespace
