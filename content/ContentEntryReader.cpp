/*
 * Turns JSON fields into checked values. A typed getter looks its field up through Find, checks
 * kind and range, and reports a mistake through Fail, which adds a message to the caller's list
 * and marks the reader as failed. Reading can go on after that, so one pass may gather several
 * mistakes. Before any entry is read, ReadContentFile fetches the text and ParseContentList parses
 * it and takes out the list. A reader keeps references to its entry and to the error list, so both
 * must outlive it.
 */
#include "content/ContentEntryReader.h"

#include "content/HexColor.h"
#include "engine/resources/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace content {

using nlohmann::json;

namespace {

// Longer names are cut in messages (counted as printed, escapes and all): a mistake should fit on
// a line.
constexpr std::size_t kMaxQuotedLength = 60;

std::optional<game::LunchBoxType> BoxByName(std::string_view name) {
  // Counts through the enum's numeric values, so LunchBox1 to LunchBox9 must stay consecutive.
  for (int i = static_cast<int>(game::LunchBoxType::LunchBox1); i <= static_cast<int>(game::LunchBoxType::LunchBox9);
       ++i) {
    const auto type = static_cast<game::LunchBoxType>(i);
    if (name == game::ToString(type)) return type;
  }
  return std::nullopt;
}

std::optional<game::FoodItemType> FoodByName(std::string_view name) {
  const auto food = game::FoodItemTypeFromString(name);
  // The name of the "none" value is refused too, so a file that uses it gets the unknown food
  // message.
  if (!food || *food == game::FoodItemType::none) return std::nullopt;
  return food;
}

}  // namespace

void ContentEntryReader::Fail(std::string_view field, std::string_view what) {
  const std::string name = FieldName(field);
  if (name.empty()) {
    errors_.push_back(fmt::format("{}: {}", where_, what));
  } else {
    errors_.push_back(fmt::format("{}: field \"{}\": {}", where_, name, what));
  }
  MarkFailed();
}

// Climbs through the parents, so a mistake deep in a nested object makes Ok() false for the whole
// entry. Siblings that were read without mistakes keep their own Ok().
void ContentEntryReader::MarkFailed() {
  ok_ = false;
  if (parent_) parent_->MarkFailed();
}

// Joins the path with a dot: "food" read inside "placements[3]" becomes "placements[3].food". With
// an empty field the nested object itself is named, and at the top level the name stays empty,
// which Fail takes as the whole entry.
std::string ContentEntryReader::FieldName(std::string_view field) const {
  if (field_.empty()) return std::string(field);
  if (field.empty()) return field_;
  return field_ + "." + std::string(field);
}

const json* ContentEntryReader::Find(std::string_view field, bool required) {
  // On a JSON value that is not an object, find gives end(), so its fields count as missing. A
  // field present with the value null is found, and then fails the caller's type check.
  const auto found = entry_.find(field);
  if (found == entry_.end()) {
    if (required) Fail(field, "missing");
    return nullptr;
  }
  return &*found;
}

std::string ContentEntryReader::String(std::string_view field, bool required) {
  const json* value = Find(field, required);
  if (!value) return {};
  if (!value->is_string()) {
    Fail(field, "expected text");
    return {};
  }
  return value->get<std::string>();
}

std::optional<int> ContentEntryReader::Int(std::string_view field, bool required, int min, int max) {
  const json* value = Find(field, required);
  if (!value) return std::nullopt;
  // The range is checked before the conversion, so get<int> never has to narrow a value that does
  // not fit.
  if (!engine::IsWholeNumberWithin(*value, min, max)) {
    Fail(field, fmt::format("expected a whole number from {} to {}", min, max));
    return std::nullopt;
  }
  return value->get<int>();
}

void ContentEntryReader::Number(std::string_view field, bool required, float min, float max, float& into) {
  const json* value = Find(field, required);
  if (!value) return;
  if (const std::optional<float> number = AsNumber(*value, min, max)) {
    // Written on success alone, so the caller can put a default into the variable first and have
    // it survive an absent or wrong field.
    into = *number;
  } else {
    Fail(field, fmt::format("expected a number from {} to {}", min, max));
  }
}

bool ContentEntryReader::Bool(std::string_view field, bool fallback) {
  const json* value = Find(field, false);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    Fail(field, "expected true or false");
    return fallback;
  }
  return value->get<bool>();
}

std::optional<float> ContentEntryReader::AsNumber(const json& value, float min, float max) {
  if (!engine::IsNumberWithin(value, min, max)) return std::nullopt;
  return static_cast<float>(value.get<double>());
}

std::optional<engine::Vector2> ContentEntryReader::AsPoint(const json& value, float min, float max) {
  // A list of one or three numbers is refused rather than padded or cut.
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const std::optional<float> x = AsNumber(value[0], min, max);
  const std::optional<float> z = AsNumber(value[1], min, max);
  if (!x || !z) return std::nullopt;
  return engine::Vector2{*x, *z};
}

std::optional<engine::Vector2> ContentEntryReader::Point(std::string_view field, bool required, float min, float max) {
  const json* value = Find(field, required);
  if (!value) return std::nullopt;
  const std::optional<engine::Vector2> point = AsPoint(*value, min, max);
  if (!point) Fail(field, fmt::format("expected [x, z], each a number from {} to {}", min, max));
  return point;
}

void ContentEntryReader::Color(std::string_view field, engine::Color& into) {
  const std::string text = String(field, false);
  // Covers three cases: an absent field, an empty text, which counts as absent, and a value that
  // is not text, which String has already reported.
  if (text.empty()) return;
  if (const auto color = ParseHexColor(text)) {
    into = *color;
  } else {
    Fail(field, "expected #RRGGBB, got " + Quoted(text));
  }
}

void ContentEntryReader::Food(std::string_view field, bool required, game::FoodItemType& into) {
  // Name does the lookup and the reporting; the "food" given here ends up in the message, as in:
  // unknown food "Aple".
  Name(field, required, "food", FoodByName, into);
}

void ContentEntryReader::Box(std::string_view field, bool required, game::LunchBoxType& into) {
  Name(field, required, "lunch box", BoxByName, into);
}

const json* ContentEntryReader::List(std::string_view field, bool required, std::size_t min, std::size_t max) {
  const json* value = Find(field, required);
  if (!value) return nullptr;
  if (!value->is_array() || value->size() < min || value->size() > max) {
    // With a minimum of 0 a list can only be too long, so the message gives just the upper limit.
    Fail(field, min == 0 ? fmt::format("expected a list of at most {}", max)
                         : fmt::format("expected a list of {} to {}", min, max));
    return nullptr;
  }
  return value;
}

// The nested reader writes to the same error list under the same entry label, with its field path
// extended. It points back to this reader, which must therefore stay alive and in place while the
// nested one is in use.
std::optional<ContentEntryReader> ContentEntryReader::Nested(std::string field, const json& value) {
  if (!value.is_object()) {
    Fail(field, "expected an object");
    return std::nullopt;
  }
  ContentEntryReader nested(value, where_, errors_);
  nested.field_ = FieldName(field);
  nested.parent_ = this;
  return nested;
}

std::string ContentEntryReader::Quoted(std::string_view text) {
  // The cut is on what is printed: an escaped byte prints as four, so a short name of control
  // codes would still overflow the line.
  std::size_t cut = std::min(text.size(), kMaxQuotedLength);
  // Shortens the text a byte at a time until its escaped form fits in 60 characters plus the two
  // quotes. For 100 line feeds, each printed as two characters, the cut starts at 60 (122 printed)
  // and stops at 30 (62 printed); "..." is then added because text was left out.
  for (;;) {
    // Not inside a character.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string quoted = fmt::format("{:?}", text.substr(0, cut));
    if (quoted.size() <= kMaxQuotedLength + 2 || cut == 0) return cut == text.size() ? quoted : quoted + "...";
    --cut;
  }
}

std::string EntryLabel(std::size_t index, const json& entry, const char* nameField) {
  // For an entry that is not an object, end() stands for "no name", so the next test covers that
  // case as well.
  const auto name = entry.is_object() ? entry.find(nameField) : entry.end();
  if (name == entry.end() || !name->is_string()) return fmt::format("entry {}", index);
  const std::string& text = name->get_ref<const std::string&>();
  // A short name without quotes, backslashes or control codes is shown bare; any other goes
  // through Quoted, so a line break in a name cannot split the message.
  const bool plain = text.size() <= kMaxQuotedLength && std::none_of(text.begin(), text.end(), [](char c) {
                       return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\' || c == 0x7F;
                     });
  return fmt::format("entry {} ({})", index, plain ? text : ContentEntryReader::Quoted(text));
}

std::optional<json> ParseContentDocument(std::string_view text, const std::string& fileName,
                                         std::vector<std::string>& errors) {
  engine::JsonDocument document =
      engine::ParseJsonDocument(text, {.maxBytes = kMaxContentFileBytes, .maxDepth = kMaxContentNesting});
  if (!document.Ok()) {
    errors.push_back(fileName + ": " + document.error);
    return std::nullopt;
  }
  // The value is a member of a local, which a plain return would copy, so the move is spelled out.
  return std::move(document.value);
}

std::optional<json> TakeContentList(json& root, const std::string& fileName, const char* field, const char* what,
                                    std::size_t maxEntries, std::vector<std::string>& errors) {
  const auto list = root.is_object() ? root.find(field) : root.end();
  if (list == root.end() || !list->is_array()) {
    errors.push_back(fmt::format("{}: field \"{}\": expected a list of {}", fileName, field, what));
    return std::nullopt;
  }
  if (list->size() > maxEntries) {
    errors.push_back(fmt::format("{}: field \"{}\": {} {}, more than the {} a file may hold; the rest are left out",
                                 fileName, field, list->size(), what, maxEntries));
    // Too many entries is noted as a mistake but is not fatal: the first maxEntries are still
    // returned.
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(maxEntries), list->end());
  }
  // The list is moved out, so the root no longer holds it and a second call for the same field
  // would fail.
  return std::move(*list);
}

std::optional<json> ParseContentList(std::string_view text, const std::string& fileName, const char* field,
                                     const char* what, std::size_t maxEntries, std::vector<std::string>& errors) {
  std::optional<json> root = ParseContentDocument(text, fileName, errors);
  if (!root) return std::nullopt;
  return TakeContentList(*root, fileName, field, what, maxEntries, errors);
}

std::optional<std::string> ReadContentFile(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    errors.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  // One byte past the limit is enough to tell a file that is too long, without reading it all.
  std::string text(kMaxContentFileBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  // A file shorter than the buffer sets the end and fail flags, which is the normal case here;
  // bad() alone tells a real read error. The gcount above has already cut the text to what was
  // read.
  if (file.bad()) {
    errors.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  // The limit is 1048576 bytes: a file of exactly that size passes, while a longer one fills the
  // extra byte and is refused.
  if (text.size() > kMaxContentFileBytes) {
    errors.push_back(fmt::format("{}: more than the {} bytes a content file may have", path, kMaxContentFileBytes));
    return std::nullopt;
  }
  return text;
}

}  // namespace content
