// content/strings/english.json: the game's words in English, by their Chinese text.
#include "content/strings/EnglishWords.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> errors;
  const auto words = content::ReadEnglishWords(fuzz::Text(data, size), errors);
  for (const auto& [chinese, english] : words) fuzz::Expect(!english.empty(), "a word kept without its English");
  return 0;
}
