/*
 * Checks Base64 encoding against known pairs, by round trips, and by text the decoder must refuse.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesTheStandardVectorsAndDecodesThemBack) {
  // The test vectors of RFC 4648, section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(engine::Base64Encode(Bytes(plain)), encoded);
    const auto decoded = engine::Base64Decode(encoded);
    ASSERT_TRUE(decoded.has_value()) << encoded;
    EXPECT_EQ(*decoded, Bytes(plain));
  }
}

TEST(Base64, EveryByteValueAndLengthSurvivesTheRoundTrip) {
  std::vector<std::uint8_t> data;
  for (int length = 0; length < 300; ++length) {
    const auto decoded = engine::Base64Decode(engine::Base64Encode(data));
    ASSERT_TRUE(decoded.has_value()) << length;
    ASSERT_EQ(*decoded, data) << length;
    // Each round tests the data before it grows by a byte, so lengths 0 to 299 are covered. As 37
    // is odd, 256 successive values all differ: 11, 48, 85 and so on.
    data.push_back(static_cast<std::uint8_t>(length * 37 + 11));
  }
}

TEST(Base64, RefusesTextThatIsNotAWholeCanonicalEncoding) {
  // "Zh==" and "Zm9=" have the right shape, but the bits left over after their last byte are not
  // zero.
  for (const char* bad : {"Zg=", "Zm9", "Zm9vY", "Zm 9v", "Zm9v\n", "Zm-v", "Zm_v", "Z===", "Zg=a", "=Zm9",
                          "Zg==Zm9v", "Zh==", "Zm9=", "é123", "Zm9v===="}) {
    EXPECT_FALSE(engine::Base64Decode(bad).has_value()) << bad;
  }
}

}  // namespace
