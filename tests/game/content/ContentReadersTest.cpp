// Every reader of a content file against what a broken or hostile file holds: it refuses what it
// cannot use with one mistake that names the file, never throws or crashes, and keeps what it can.
#include "content/ContentEntryReader.h"
#include "content/boxes/BoxModel.h"
#include "content/customization/BoxColors.h"
#include "content/days/DayDescription.h"
#include "content/foods/FoodCatalogue.h"
#include "content/levels/TrayDescriptions.h"
#include "content/rewards/DailyRewardList.h"
#include "content/special/SpecialLayouts.h"
#include "content/unlocks/UnlockList.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using content::ContentEntryReader;

// One kind of content file: a template that reads cleanly once its "@" is filled in, and a way to
// parse any text and get the mistakes back. The tests run the same bad input through every kind.
struct Reader {
  const char* name;
  // A good file of the kind with "@" where one number goes.
  std::string goodFile;
  // fileName is only a label for the messages; the text is handed over directly and no file is
  // opened.
  std::function<std::vector<std::string>(std::string_view text, const std::string& fileName)> mistakes;
  // The "@" stands for true or false, not a number.
  bool flag = false;
};

// A new kind of content file joins the shared tests by adding a row here. Its template needs
// exactly one "@", at a spot where 1, or true for a flag, is a good value.
std::vector<Reader> Readers() {
  return {
      {"boxes",
       R"({"boxes": [{"model": "LunchBox1", "cellSize": @, "inner": [2, 1],
           "compartments": [{"min": [-1, -0.5], "max": [1, 0.5]}],
           "placements": [{"type": "one_one", "compartment": 0, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]]}]}]})",
       [](std::string_view text, const std::string& file) { return content::BoxModels::Parse(text, file).Errors(); }},
      {"foods",
       R"({"foods": [{"type": "Apple", "mode": "grid", "placement": "one_one", "calories": 5, "spawnOffset": @,
           "look": {"kind": "fruit", "size": [0.3, 0.3, 0.3], "colors": ["#FF0000"]}}]})",
       [](std::string_view text, const std::string& file) { return content::FoodCatalogue::Parse(text, file).Errors(); }},
      {"trays", R"({"trays": {"T": [{"food": "Apple", "count": @}, {"food": "Kiwi", "count": 2}]}})",
       [](std::string_view text, const std::string& file) {
         // Parse fills an existing object here, so each call starts with a fresh one; otherwise
         // mistakes from one text would be counted against the next.
         content::TrayDescriptions trays;
         trays.Parse(text, file, content::FoodCatalogue::Default());
         return trays.Errors();
       }},
      {"days", R"({"name": "D", "miniLevels": [{"box": "LunchBox1"}, {"box": "LunchBox1", "jumpToOpen": @}]})",
       [](std::string_view text, const std::string& file) { return content::ParseDayDescription(text, file).errors; },
       true},
      {"unlocks", R"({"entries": [{"name": "a", "type": "FoodItem", "food": "Donut", "unlockAt": @, "caption": "x"}]})",
       [](std::string_view text, const std::string& file) { return content::UnlockList::Parse(text, file).Errors(); }},
      {"rewards", R"({"rewards": [{"type": "none"}, {"type": "Coins", "coins": @}]})",
       [](std::string_view text, const std::string& file) { return content::DailyRewardList::Parse(text, file).Errors(); }},
      {"box_colors", R"({"colors": [{"code": "red_White", "body": "#E86464", "lid": "#FFF8F4", "accent": "#F7B9B0", "tryIt": @}]})",
       [](std::string_view text, const std::string& file) { return content::BoxColors::Parse(text, file).Errors(); },
       true},
      {"special_levels", R"({"levels": [{"name": "HPotter", "layers": [{"code": @, "targets": [{"item": "Candy", "at": [0, 0]}]}]}]})",
       [](std::string_view text, const std::string& file) {
         content::SpecialLayouts layouts;
         layouts.Parse(text, file);
         return layouts.Errors();
       }},
  };
}

// Takes the text by value and edits that copy, so the template can be used again. The replacement
// may be any text, not just a number. A template without "@" would make replace throw, since find
// then returns npos.
std::string WithNumber(std::string text, std::string_view number) {
  text.replace(text.find('@'), 1, number);
  return text;
}

TEST(ContentReaders, TheGoodFileOfEachKindReadsCleanly) {
  for (const Reader& reader : Readers()) {
    // A boolean field takes true where the others take a small number.
    const std::string text = WithNumber(reader.goodFile, reader.flag ? "true" : "1");
    // Without this check, a template that was itself broken could make the tests of bad input pass
    // for the wrong reason.
    EXPECT_EQ(reader.mistakes(text, "x.json"), std::vector<std::string>{}) << reader.name;
  }
}

// The JSON library throws more than syntax errors, and walking a deep tree recurses: each of these
// used to abort or crash the game.
TEST(ContentReaders, AFileTheyCannotUseIsOneMistakeThatNamesTheFile) {
  // mistake is only the start of the expected message, because the rest can differ from one reader
  // to another.
  struct Case {
    const char* what;
    std::function<std::string(const Reader&)> text;
    const char* mistake;
  };
  // Deep enough that a reader walking it by recursion would run out of stack, so it has to be
  // refused before any such walk. The 33 lists in the table are just past the limit of 32 by
  // themselves, whatever surrounds them.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // The digit and 2^20 spaces make 1048577 characters, already over the limit of 1048576 without
  // the template. Spaces after a number are valid JSON, so nothing but the size can be at fault.
  const std::string padded = "1" + std::string(1 << 20, ' ');
  // The lambdas that use deep and padded capture them by reference, so both strings must outlive
  // this table. The last text is given an explicit length because it holds a zero byte, which
  // would otherwise end it early.
  const Case cases[] = {
      {"a number beyond double range", [](const Reader& r) { return WithNumber(r.goodFile, "1e999"); },
       "x.json: not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e999'"},
      {"lists nested 33 deep", [](const Reader& r) { return WithNumber(r.goodFile, std::string(33, '[') + std::string(33, ']')); },
       "x.json: nested deeper than 32 levels"},
      {"lists nested 200000 deep", [&](const Reader& r) { return WithNumber(r.goodFile, deep); },
       "x.json: nested deeper than 32 levels"},
      {"more than a megabyte", [&](const Reader& r) { return WithNumber(r.goodFile, padded); },
       "x.json: 1048"},
      {"cut short", [](const Reader& r) { return WithNumber(r.goodFile, "1").substr(0, 20); },
       "x.json: not valid JSON: [json.exception.parse_error.101]"},
      {"not text at all", [](const Reader&) { return std::string("\xff\xfe\x00\x01", 4); },
       "x.json: not valid JSON: [json.exception.parse_error.101]"},
  };
  // Flag readers take part as well: these texts are refused as a whole, before the type of a
  // single field matters.
  for (const Reader& reader : Readers()) {
    for (const Case& c : cases) {
      const std::vector<std::string> mistakes = reader.mistakes(c.text(reader), "x.json");
      // Has to stop the test on failure, since mistakes[0] is read right after.
      ASSERT_EQ(mistakes.size(), 1u) << reader.name << ", " << c.what;
      // rfind with position 0 can match only at the very start, so this asks whether the message
      // begins with the expected text.
      EXPECT_EQ(mistakes[0].rfind(c.mistake, 0), 0u) << reader.name << ", " << c.what << ": " << mistakes[0];
      // The total size depends on the length of each template, so the table gives only its first
      // digits and the stated limit is checked separately.
      if (std::string(c.what) == "more than a megabyte") {
        EXPECT_NE(mistakes[0].find("more than the 1048576"), std::string::npos) << mistakes[0];
      }
      // Keeps a message from echoing its input, which runs to 400000 brackets in the deepest case.
      EXPECT_LT(mistakes[0].size(), 300u) << "a mistake fits on a line";
    }
  }
}

// Compared before they are narrowed: 4294967297 is not the int 1, 1e39 is not a float.
TEST(ContentReaders, NumbersBeyondTheirFieldsRangeAreMistakesNotWrappedValues) {
  // Each of these is valid JSON within double range, so the parser accepts it and the field has to
  // refuse it. Cut to 32 bits, 2^32 + 1 would turn into 1, 2^64 - 1 into -1 and -2^63 into 0, all
  // of which look like ordinary values. 1e39 is above the largest float, about 3.4e38.
  const char* numbers[] = {"4294967297", "18446744073709551615", "-9223372036854775808", "1e39", "-1e39"};
  for (const Reader& reader : Readers()) {
    // A flag field takes true or false, so it has no numeric range to exceed.
    if (reader.flag) continue;
    for (const char* number : numbers) {
      const std::vector<std::string> mistakes = reader.mistakes(WithNumber(reader.goodFile, number), "x.json");
      ASSERT_EQ(mistakes.size(), 1u) << reader.name << " " << number;
      // Only the common words are matched, as what was expected depends on the field.
      EXPECT_NE(mistakes[0].find("expected a"), std::string::npos) << mistakes[0];
    }
  }
}

TEST(ContentReaders, ListsBeyondTheirBoundKeepTheirFirstEntriesWithOneMistake) {
  // Joins count entries with commas to form the inside of a JSON list or object. The entry
  // function gets the index, so entries that need distinct names can have them.
  auto copies = [](std::size_t count, const std::function<std::string(std::size_t)>& entry) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? ", " : "") + entry(i);
    return list;
  };
  {
    const auto day = content::ParseDayDescription(
        R"({"miniLevels": [)" + copies(content::kMaxMiniLevels + 1, [](std::size_t) { return "{}"; }) + "]}", "d.json");
    // Comparing the whole list also shows that the empty mini levels raise no mistakes of their
    // own.
    EXPECT_EQ(day.errors, std::vector<std::string>{fmt::format(
                              "d.json: field \"miniLevels\": {} mini levels, more than the {} a file may hold; the "
                              "rest are left out",
                              content::kMaxMiniLevels + 1, content::kMaxMiniLevels)});
    EXPECT_EQ(day.day.miniLevels.size(), content::kMaxMiniLevels);
  }
  {
    const content::UnlockList list = content::UnlockList::Parse(
        R"({"entries": [)" + copies(content::UnlockList::kMaxEntries + 5, [](std::size_t i) {
          // Doubled braces are how fmt writes a single literal brace; only the lone pair takes the
          // index.
          return fmt::format(R"({{"name": "e{}", "type": "ThemedLevel", "unlockAt": 1, "caption": "x"}})", i);
        }) + "]}",
        "u.json");
    ASSERT_EQ(list.Errors().size(), 1u);
    // 64 + 5 = 69 entries. The numbers are spelled out here, so changing kMaxEntries means
    // changing this text and the e63 below.
    EXPECT_NE(list.Errors()[0].find("u.json: field \"entries\": 69 unlock entries, more than the 64"), std::string::npos)
        << list.Errors()[0];
    ASSERT_EQ(list.Records().size(), content::UnlockList::kMaxEntries);
    // Entries run from e0 to e68; ending on e63 shows that the tail was dropped and the order
    // kept.
    EXPECT_EQ(list.Records().back().name, "e63");
  }
  {
    const content::DailyRewardList list = content::DailyRewardList::Parse(
        R"({"rewards": [)" + copies(content::DailyRewardList::kMaxRewards + 1, [](std::size_t) { return R"({"type": "none"})"; }) +
            "]}",
        "r.json");
    EXPECT_EQ(list.Errors().size(), 1u);
    EXPECT_EQ(list.Records().size(), content::DailyRewardList::kMaxRewards);
  }
  {
    content::TrayDescriptions trays;
    // Trays are keys of a JSON object, so each needs a name of its own; repeated keys could merge
    // and leave the file under its bound.
    trays.Parse(R"({"trays": {)" + copies(content::TrayDescriptions::kMaxTraysPerFile + 1, [](std::size_t i) {
                  return fmt::format(R"("T{:04}": [{{"food": "Apple", "count": 1}}])", i);
                }) + "}}",
                "t.json", content::FoodCatalogue::Default());
    EXPECT_EQ(trays.Errors().size(), 1u);
    EXPECT_EQ(trays.Trays().size(), content::TrayDescriptions::kMaxTraysPerFile);
  }
}

TEST(ContentReaders, NamesFromAFileAreQuotedEscapedAndCutInMistakes) {
  EXPECT_EQ(ContentEntryReader::Quoted("Apel"), "\"Apel\"");
  // The newline and the escape byte come out as visible text, while the printable [2J after it
  // stays as it is.
  EXPECT_EQ(ContentEntryReader::Quoted("a\nb\x1b[2J"), "\"a\\nb\\x1b[2J\"") << "no control codes reach the console";
  EXPECT_EQ(ContentEntryReader::Quoted("寿司"), "\"寿司\"");
  std::string sushi = "x", cutSushi = "\"x";
  // Each of these characters takes 3 bytes in UTF-8. With the leading x, 19 of them make 58 bytes
  // and a 20th would make 61, so a limit of 60 falls inside a character and the cut has to step
  // back.
  for (int i = 0; i < 40; ++i) sushi += "寿";
  for (int i = 0; i < 19; ++i) cutSushi += "寿";
  EXPECT_EQ(ContentEntryReader::Quoted(sushi), cutSushi + "\"...") << "cut between characters, not inside one";
  // An escaped byte prints as four characters, so the cut counts what is printed.
  std::string escaped = "\"";
  for (int i = 0; i < 15; ++i) escaped += "\\x7f";
  // Sixty raw bytes would fit if bytes were counted. Each prints as four characters, so only 15 *
  // 4 = 60 are kept and the dots mark the cut.
  EXPECT_EQ(ContentEntryReader::Quoted(std::string(60, '\x7f')), escaped + "\"...");
  const content::UnlockList list = content::UnlockList::Parse(
      R"({"entries": [{"name": ")" + std::string(5000, 'n') + R"(", "type": "Robot", "unlockAt": 1, "caption": "x"}]})",
      "u.json");
  ASSERT_EQ(list.Errors().size(), 1u);
  // The unknown type causes the mistake; the bound of 200 holds only if the 5000 letter name is
  // cut before it is quoted.
  EXPECT_LT(list.Errors()[0].size(), 200u) << list.Errors()[0];
  // A code of control codes, quoted in the entry's label and again in the mistake.
  const content::BoxColors colors = content::BoxColors::Parse(
      R"({"colors": [{"code": ")" + std::string(60, '\x7f') + R"(", "body": "#000000", "lid": "#000000", "accent": "#000000"}]})",
      "c.json");
  ASSERT_EQ(colors.Errors().size(), 1u);
  // Escaped in full, the code would take 240 characters each time, 480 for the two, so the bound
  // of 300 needs both to be cut.
  EXPECT_LT(colors.Errors()[0].size(), 300u) << colors.Errors()[0];
}

}  // namespace
