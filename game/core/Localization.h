#pragma once
// The player's language. The game's words are written in Chinese throughout, its default; in
// English each text is looked up when drawn in a table kept by their Chinese wording. A text
// with numbers in it ("关卡 3") is found by its pattern ("关卡 {0}"), the numbers put back.
// Words missing from the table show in Chinese, so nothing ever shows blank.
#include "engine/core/StaticReset.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class Language { Chinese, English };

const char* LanguageCode(Language language);  // "zh", "en"
std::optional<Language> ParseLanguage(std::string_view code);
// What the system's locale variables ask for (the first set of LC_ALL, LC_MESSAGES, LANG): a
// Chinese locale, or none at all ("C", "POSIX", unset), keeps Chinese; any other is English.
Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

class Localization {
 public:
  static constexpr const char* kLanguageKey = "Language";  // "zh" or "en" in the preference store

  // English by Chinese text, patterns included.
  static void UseTable(std::map<std::string, std::string> english);
  // The player's --lang, which wins over the saved choice for the run; set before the world
  // starts, so it outlives the worlds' resets.
  static inline std::optional<Language> commandLineChoice;
  // Picks the language at start: the command line's, else the saved one, else the locale's.
  static void Start();
  static Language Current() { return current_; }
  // Switches now and keeps the choice in the save.
  static void Choose(Language language);

  static const std::string& Translate(const std::string& chinese);
  // The table's English for this text (exact or by pattern), or a text with no Chinese in it;
  // false when it has none.
  static bool HasEnglish(const std::string& chinese);
  // "关卡 12" → "关卡 {0}", with the numbers taken out in order.
  static std::string PatternOf(const std::string& text, std::vector<std::string>* numbers = nullptr);

 private:
  static inline Language current_ = Language::Chinese;
  static inline engine::StaticReset reset_{[] { current_ = Language::Chinese; }};
};

}  // namespace game
