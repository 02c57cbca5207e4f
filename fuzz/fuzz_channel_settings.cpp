// The desktop channel's settings file (channel.json beside the save).
#include "channel/ChannelSettings.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Written as a range that must hold, so NaN fails too, since both of its comparisons are false.
void ExpectPlayable(const channel::AdPlacementSettings& ad) {
  fuzz::Expect(ad.seconds >= 0.0f && ad.seconds <= channel::ChannelSettings::kMaxAdSeconds, "an ad that never ends");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The capture must exist before Parse runs, because the warnings checked below are read from it.
  engine::LogCapture log;
  const channel::ChannelSettings settings = channel::ChannelSettings::Parse(fuzz::Text(data, size), "channel.json");
  ExpectPlayable(settings.adDefaults);
  fuzz::Expect(settings.ads.size() <= channel::ChannelSettings::kMaxEntriesPerMap, "more placements than the bound");
  for (const auto& [placement, ad] : settings.ads) ExpectPlayable(ad);
  for (const engine::LogLine& line : log.Lines()) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    fuzz::Expect(line.text.rfind("channel settings channel.json", 0) == 0, "a warning that does not name the file");
  }
  return 0;
}
