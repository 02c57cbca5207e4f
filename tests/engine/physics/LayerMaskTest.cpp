/*
 * Checks that layer names, layer numbers and bit masks convert into each other, including unknown
 * names and numbers outside 0 to 31.
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

using engine::LayerMask;

namespace {

TEST(LayerMask, NamesAndMasksBothWays) {
  LayerMask::SetLayerName(10, "LunchBoxDivider");
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0},   {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                        {"UI", 5},        {"LunchBoxDivider", 10}, {"NoSuchLayer", -1}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    if (c.layer >= 0) {
      EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
  }
  EXPECT_EQ(LayerMask::LayerToName(3), "") << "unnamed";
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // A name that belongs to no layer adds no bit, so the mask is 1 + 1024 = 1025.
  EXPECT_EQ(LayerMask::GetMask({"Default", "LunchBoxDivider", "NoSuchLayer"}), (1 << 0) | (1 << 10));
  EXPECT_EQ(LayerMask::GetMask({}), 0);

  LayerMask::SetLayerName(31, "Top");
  // Layer 31 is the sign bit of an int, so this mask is negative; shifting an unsigned 1 avoids
  // overflow on the way there.
  EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31));
  LayerMask::SetLayerName(31, "");
  EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);

  engine::LogCapture log;
  LayerMask::SetLayerName(32, "Outside");
  EXPECT_TRUE(log.Contains("Layer 32 does not exist"));
  EXPECT_EQ(LayerMask::NameToLayer("Outside"), -1);
}

}  // namespace
