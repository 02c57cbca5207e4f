#pragma once
// Standard Base64 (RFC 4648, with '=' padding), for binary data kept in text stores. Decoding is
// strict: anything but a whole, canonically padded encoding is refused, so corrupted text is
// never taken for slightly different bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(const std::uint8_t* data, std::size_t size);
inline std::string Base64Encode(const std::vector<std::uint8_t>& data) { return Base64Encode(data.data(), data.size()); }
// Null for text that is not Base64: a length that is not a multiple of four, a character outside
// the alphabet, padding anywhere but at the end, or padding bits that are not zero.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
