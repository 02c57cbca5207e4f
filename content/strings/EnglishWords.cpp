/*
 * Turns a JSON object of text pairs into a map and keeps the shipped table for the whole run.
 * ReadEnglishWords works on text alone and collects its complaints, while LoadEnglishWords feeds
 * it the file and logs what it collected.
 */
#include "content/strings/EnglishWords.h"

#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonDocument.h"

#include <fstream>
#include <sstream>

namespace content {

std::map<std::string, std::string> ReadEnglishWords(std::string_view json, std::vector<std::string>& errors) {
  std::map<std::string, std::string> words;
  const engine::JsonDocument document = engine::ParseJsonDocument(json);
  if (!document.Ok()) {
    errors.push_back(document.error);
    return words;
  }
  if (!document.value.is_object()) {
    errors.push_back("not an object of Chinese texts and their English");
    return words;
  }
  for (const auto& [chinese, english] : document.value.items()) {
    // The type is tested first, so the text is only taken from a real string. A bad entry costs
    // just itself; the loop goes on.
    if (!english.is_string() || english.get<std::string>().empty()) {
      errors.push_back("\"" + chinese + "\" has no English text");
      continue;
    }
    words.emplace(chinese, english.get<std::string>());
  }
  return words;
}

const std::map<std::string, std::string>& LoadEnglishWords() {
  // Runs on the first call only, so a failed read also lasts until the game restarts.
  static const std::map<std::string, std::string> words = [] {
    const auto file = ContentDirectory() / "strings" / "english.json";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    auto read = ReadEnglishWords(text.str(), errors);
    // Catches a file that could not be opened; reading through rdbuf does not change the state of
    // `in`.
    if (!in) errors.push_back("cannot be read; the game shows its words in Chinese");
    for (const std::string& error : errors) engine::Log::Error("{}: {}", file.string(), error);
    return read;
  }();
  return words;
}

}  // namespace content
