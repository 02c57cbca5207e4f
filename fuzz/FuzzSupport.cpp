#include "fuzz/FuzzSupport.h"

#include "content/ContentLocation.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Long enough for any honest mistake with a quoted name in it.
constexpr std::size_t kMaxMistakeLength = 400;

const bool g_quietLog = [] {
  engine::Log::SetPrinting(false);
  return true;
}();

}  // namespace

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void Expect(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void ExpectMistakesNameTheFile(const std::vector<std::string>& mistakes, std::string_view fileName) {
  for (const std::string& mistake : mistakes) {
    Expect(mistake.size() > fileName.size() + 2 && mistake.compare(0, fileName.size(), fileName) == 0 &&
               mistake.compare(fileName.size(), 2, ": ") == 0,
           "a mistake that does not start with its file: " + mistake.substr(0, kMaxMistakeLength));
    Expect(mistake.size() <= kMaxMistakeLength, "a mistake too long for a line: " + mistake.substr(0, kMaxMistakeLength));
  }
}

std::string ContentFolder() {
  static const bool chosen = (content::UseContentDirectory(FUZZ_SHIPPED_CONTENT_DIR), true);
  (void)chosen;
  return FUZZ_SHIPPED_CONTENT_DIR;
}

}  // namespace fuzz

namespace content {

// The look builders draw with the engine's meshes, which a fuzz target does not link; the reader
// only asks whether a look kind has a builder, so every name spelled the way the builders' names
// are (lower case and '_') stands in for one.
bool IsKnownLookKind(std::string_view kind) {
  if (kind.empty()) return false;
  for (char c : kind) {
    if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
  }
  return true;
}

}  // namespace content

namespace engine {

// The red-packet record's own Load and Save reach the save; the targets give its reader the
// text directly and never call them.
std::string PlayerPrefs::GetString(std::string_view, std::string_view) { fuzz::Expect(false, "a reader asked the save"); return {}; }
void PlayerPrefs::SetString(std::string_view, std::string_view) { fuzz::Expect(false, "a reader wrote the save"); }
void PlayerPrefs::Save() { fuzz::Expect(false, "a reader wrote the save"); }

}  // namespace engine
