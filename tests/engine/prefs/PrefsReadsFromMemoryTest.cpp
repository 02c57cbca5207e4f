// Reads are answered from memory: after any mix of writes, deletes and batches, committed or
// cancelled, they give what the database holds once it is opened afresh.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using prefs_test::PrefsTest;

// Reads are compared for these keys alone, so a case that writes some other key needs it added
// here. Fresh is deleted ahead of each case and so starts out absent.
const char* const kKeys[] = {"Coins", "DayNum", "Name", "Volume", "Fresh"};

// Presence and all three typed getters go into one string per key, so a changed type shows as well
// as a changed value. Getters that fall back to the given defaults make a missing key read
// "Fresh=none/-1/-1.000000/-".
std::vector<std::string> ReadAll() {
  std::vector<std::string> seen;
  for (const char* key : kKeys) {
    seen.push_back(std::string(key) + "=" + (PlayerPrefs::HasKey(key) ? "has" : "none") + "/" +
                   std::to_string(PlayerPrefs::GetInt(key, -1)) + "/" + std::to_string(PlayerPrefs::GetFloat(key, -1)) +
                   "/" + PlayerPrefs::GetString(key, "-"));
  }
  return seen;
}

TEST_F(PrefsTest, ReadsFromMemoryAgreeWithTheDatabaseAfterEveryKindOfBatch) {
  struct Case {
    const char* name;
    std::function<void()> writes;
  };
  const Case cases[] = {
      {"plain writes and a delete", [] {
         PlayerPrefs::SetInt("Coins", 5);
         PlayerPrefs::DeleteKey("Name");
       }},
      {"cancelled batch of every kind of change", [] {
         PlayerPrefs::Batch batch;
         PlayerPrefs::SetInt("Coins", 99);
         // Coins changes type inside the batch, so cancelling has to bring back an int as well as
         // its value.
         PlayerPrefs::SetString("Coins", "retyped");
         PlayerPrefs::SetFloat("Fresh", 1.5f);
         PlayerPrefs::DeleteKey("DayNum");
         batch.Cancel();
       }},
      {"inner batch cancelled, outer committed", [] {
         PlayerPrefs::Batch outer;
         PlayerPrefs::SetInt("DayNum", 4);
         {
           PlayerPrefs::Batch inner;
           PlayerPrefs::DeleteAll();
           PlayerPrefs::SetString("Name", "inner");
           inner.Cancel();
         }
         // Written after the inner cancel, so the outer batch has to be still open and able to
         // commit.
         PlayerPrefs::SetFloat("Volume", 0.25f);
       }},
      {"outer cancelled after inner committed", [] {
         PlayerPrefs::Batch outer;
         {
           PlayerPrefs::Batch inner;
           PlayerPrefs::DeleteAll();
           PlayerPrefs::SetInt("Fresh", 1);
         }
         outer.Cancel();
       }},
      {"everything deleted and rewritten in one batch", [] {
         PlayerPrefs::Batch batch;
         PlayerPrefs::DeleteAll();
         PlayerPrefs::SetInt("Fresh", 7);
       }},
  };
  ASSERT_TRUE(PlayerPrefs::Open(folder_.Path()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is shared by all cases, so these writes wipe out what the case before left
    // behind.
    PlayerPrefs::SetInt("Coins", 10);
    PlayerPrefs::SetInt("DayNum", 2);
    PlayerPrefs::SetString("Name", "box");
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::DeleteKey("Fresh");
    c.writes();
    // Taken before Reopen, which closes the store and with it the memory under test.
    const std::vector<std::string> fromMemory = ReadAll();
    Reopen();
    EXPECT_EQ(fromMemory, ReadAll());
  }
}

}  // namespace
