// A native ad's content as the channel hands it over.
#include "engine/log/Log.h"
#include "game/monetization/NativeData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The nested row builds its text at run time, so `json` is an owning std::string; a pointer into
// that temporary would dangle before the loop reads it.
struct AdCase {
  const char* name;
  std::string json;
  int id;
  const char* title;
  bool warns;
};

TEST(NativeData, ReadsTheMembersItCanAndRefusesIdsBeyondIntAndTextBeyondTheJsonBounds) {
  // 4294967297 is 2^32 + 1, so plain narrowing to 32 bits would give the believable id 1. The row
  // expects 0 with the title still read: one refused member does not discard the others.
  const AdCase cases[] = {
      {"whole", R"({"id":7,"title":"Bento","desc":"d","button":"b"})", 7, "Bento", false},
      {"negative id", R"({"id":-3,"title":"t"})", -3, "t", false},
      {"id just beyond int", R"({"id":2147483648,"title":"t"})", 0, "t", false},
      {"id that would wrap to 1", R"({"id":4294967297,"title":"t"})", 0, "t", false},
      {"id below int", R"({"id":-2147483649})", 0, "", false},
      {"id as a fraction", R"({"id":1.5,"title":7})", 0, "", false},
      {"not an object", "[1,2]", 0, "", true},
      {"not json", "{\"id\":", 0, "", true},
      {"nested deeper than any ad", R"({"id":1,"x":)" + std::string(40, '[') + std::string(40, ']') + "}", 0, "", true},
  };
  for (const AdCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row keeps an earlier row's warning out of this one. Refused members
    // stay silent; text rejected as a whole logs.
    engine::LogCapture log;
    const game::NativeData ad = game::NativeData::FromJson(c.json);
    EXPECT_EQ(ad.id, c.id);
    EXPECT_EQ(ad.title, c.title);
    EXPECT_EQ(!log.Lines().empty(), c.warns);
  }
}

}  // namespace
