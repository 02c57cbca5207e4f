#pragma once
// The game's words in English (strings/english.json: each Chinese text, or pattern with {0} for
// its numbers, and its English), for the game's localisation.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The entries of a table's text; a malformed file or entry is reported in `errors` and left out.
std::map<std::string, std::string> ReadEnglishWords(std::string_view json, std::vector<std::string>& errors);
// The shipped table, read once; mistakes are logged.
const std::map<std::string, std::string>& LoadEnglishWords();

}  // namespace content
