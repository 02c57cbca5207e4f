/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions pack a group into the low 24 bits of one integer, and the decoder's reverse table is
 * built at compile time from the encoder's alphabet. Decoding stops at the first bad group and
 * drops what it has gathered, so a caller gets all the bytes or none.
 */
#include "engine/core/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> MakeReverse() {
  std::array<std::int8_t, 256> reverse{};
  for (auto& value : reverse) value = kInvalid;
  for (int i = 0; i < 64; ++i) reverse[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return reverse;
}
constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64Encode(const std::uint8_t* data, std::size_t size) {
  std::string text;
  text.reserve((size + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as an addition because size - 3 would wrap around for inputs shorter than three bytes.
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t triple = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    text += kAlphabet[(triple >> 18) & 63];
    text += kAlphabet[(triple >> 12) & 63];
    text += kAlphabet[(triple >> 6) & 63];
    text += kAlphabet[triple & 63];
  }
  if (const std::size_t rest = size - i; rest > 0) {
    // The missing bytes count as zero: a lone 0x4D gives 0x4D0000, which is written as "TQ==".
    const std::uint32_t triple = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
    text += kAlphabet[(triple >> 18) & 63];
    text += kAlphabet[(triple >> 12) & 63];
    text += rest == 2 ? kAlphabet[(triple >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // An '=' in an earlier group isn't counted here, so it reaches the table below and is refused
    // as kInvalid.
    const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (padding == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" style
    std::uint32_t quad = 0;
    for (int k = 0; k < 4 - padding; ++k) {
      // Through unsigned char, since a plain char may be negative and would index before the
      // table.
      const std::int8_t value = kReverse[static_cast<unsigned char>(text[i + k])];
      if (value == kInvalid) return std::nullopt;
      quad |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
    }
    // "TQ==" gives 0x4D0000 and so the byte 0x4D; "TR==" gives 0x4D1000, whose low 16 bits aren't
    // zero, and is refused below.
    bytes.push_back(static_cast<std::uint8_t>(quad >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(quad >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(quad));
    // Bits that the padding leaves unused must be zero, or two texts would decode alike.
    if ((padding == 1 && (quad & 0xFF)) || (padding == 2 && (quad & 0xFFFF))) return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
