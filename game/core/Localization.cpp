/*
 * Translates Chinese source texts into English at display time, using the Chinese text itself as
 * the key. UseTable installs the table and hooks Translate into the text component, while Start
 * and Choose set the language that Translate checks on each call. A text with numbers in it is
 * looked up by its pattern, and the filled-in result is cached, so repeated texts skip the pattern
 * work.
 */
#include "game/core/Localization.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace game {
namespace {

std::map<std::string, std::string>& Table() {
  // Built on the first call, so the table exists even if another static object's initialisation
  // needs it.
  static std::map<std::string, std::string> table;
  return table;
}

// Texts put together at run time, translated once each. Bounded: a counter that shows a new
// number every frame must not grow it for good.
std::map<std::string, std::string>& Assembled() {
  static std::map<std::string, std::string> assembled;
  return assembled;
}
constexpr std::size_t kMaxAssembled = 1024;

// Chinese words are written with three-byte UTF-8 characters from U+3000 on; marks such as
// "×" or "▶" read the same in every language.
bool HasChinese(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only the first byte of a character can match, since UTF-8 continuation bytes lie between
    // 0x80 and 0xBF. "中" starts with 0xE4 and matches, while "×" starts with 0xC3 and "▶" with
    // 0xE2.
    if (byte >= 0xE3 && byte <= 0xEF) return true;
  }
  return false;
}

// The pattern's English with the numbers put back in place of {0}, {1}, ...
std::string Fill(const std::string& pattern, const std::vector<std::string>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i + 1])) &&
        pattern[i + 2] == '}') {
      const std::size_t which = static_cast<std::size_t>(pattern[i + 1] - '0');
      // A placeholder without a matching number is dropped from the output. The translation may
      // use the numbers in another order than the source, or repeat one.
      if (which < numbers.size()) out += numbers[which];
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "zh"; }

std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "zh") return Language::Chinese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  const char* chosen = nullptr;
  // The first value that is set and not empty decides alone. With LC_ALL empty and LANG
  // "en_US.UTF-8" the result is English; with nothing set at all it is Chinese.
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) {
      chosen = value;
      break;
    }
  }
  if (!chosen) return Language::Chinese;
  const std::string_view locale(chosen);
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("zh")) return Language::Chinese;
  return Language::English;
}

void Localization::UseTable(std::map<std::string, std::string> english) {
  Table() = std::move(english);
  // Cached texts were filled from the old table's patterns, so they must go when the table is
  // replaced.
  Assembled().clear();
  engine::Text::SetTranslator(&Localization::Translate);
}

void Localization::Start() {
  if (commandLineChoice) {
    // A command-line choice wins over the saved one and is not written to the preferences, so it
    // holds for this run only. The language taken from the system is not saved either, and is
    // worked out again at the next start.
    current_ = *commandLineChoice;
    return;
  }
  const std::string saved = engine::PlayerPrefs::GetString(kLanguageKey, "");
  if (const auto language = ParseLanguage(saved)) {
    current_ = *language;
    return;
  }
  if (!saved.empty()) engine::Log::Warning("saved language \"{}\" is not one the game speaks; choosing by the system's", saved);
  current_ = LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void Localization::Choose(Language language) {
  current_ = language;
  engine::PlayerPrefs::SetString(kLanguageKey, LanguageCode(language));
}

std::string Localization::PatternOf(const std::string& text, std::vector<std::string>* numbers) {
  std::string pattern;
  int index = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      std::size_t end = i;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
      if (numbers) numbers->push_back(text.substr(i, end - i));
      pattern += '{';
      // The index stops at 9 because Fill recognises only placeholders with a single digit.
      pattern += static_cast<char>('0' + (index < 9 ? index++ : 9));
      pattern += '}';
      i = end;
    } else {
      pattern += text[i++];
    }
  }
  return pattern;
}

bool Localization::HasEnglish(const std::string& chinese) {
  // Text without Chinese needs no entry and counts as covered. Otherwise the lookup follows
  // Translate: the exact text first, then its pattern.
  return !HasChinese(chinese) || Table().count(chinese) || Table().count(PatternOf(chinese));
}

const std::string& Localization::Translate(const std::string& chinese) {
  // The returned reference points to the argument, a table entry or a cache entry. Clearing the
  // cache or replacing the table ends the latter two, so a caller that keeps the text must copy
  // it.
  if (current_ == Language::Chinese || !HasChinese(chinese)) return chinese;
  const auto& table = Table();
  if (const auto found = table.find(chinese); found != table.end()) return found->second;
  auto& assembled = Assembled();
  if (const auto found = assembled.find(chinese); found != assembled.end()) return found->second;
  std::vector<std::string> numbers;
  const auto pattern = table.find(PatternOf(chinese, &numbers));
  // A text with no entry is shown in Chinese and is not cached.
  if (pattern == table.end()) return chinese;
  // The whole cache is emptied when it is full, before the new text goes in, so it never holds
  // more than 1024 entries.
  if (assembled.size() >= kMaxAssembled) assembled.clear();
  return assembled.emplace(chinese, Fill(pattern->second, numbers)).first->second;
}

}  // namespace game
