// The clips under the game's clip names: each loads, is short, audible and leaves headroom, and
// the names that stand for a built-in sound share its clip instead of holding a second copy.
#include "content/audio/GameClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "game/core/AudioClipPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using engine::AudioClip;
using engine::Resources;
using game::AudioClipPath;

TEST(GameClips, EveryClipTheGameNamesIsShortAudibleAndUnderFullScale) {
  // Each test registers the clips itself, so either can run without the other.
  content::RegisterGameClips();
  for (std::string_view name : AudioClipPath::All) {
    SCOPED_TRACE(name);
    const auto clip = Resources::Load<AudioClip>(name);
    ASSERT_NE(clip, nullptr);
    const bool music = name == AudioClipPath::bgm;
    EXPECT_GT(clip->GetLength(), 0.02f);
    EXPECT_LT(clip->GetLength(), music ? 30.0f : 1.5f);
    const auto& s = clip->Samples();
    float peak = 0.0f;
    // Summed in double, because adding up many thousands of samples in float would lose small
    // ones.
    double sum = 0.0;
    double squares = 0.0;
    for (float sample : s) {
      peak = std::max(peak, std::fabs(sample));
      sum += sample;
      squares += static_cast<double>(sample) * sample;
    }
    // The peak alone would pass a clip that is nearly all silence. With 1% of its samples at 0.4
    // and the rest at zero, the root mean square is 0.4 * 0.1 = 0.04, which fails the 0.05 below.
    const double rms = std::sqrt(squares / static_cast<double>(s.size()));
    EXPECT_LE(peak, 0.9f + 1e-6f) << "headroom left for the mix";
    EXPECT_GT(peak, 0.3f) << "as loud as the game's other sounds";
    EXPECT_GT(rms, 0.05) << "not just a faint blip";
    // The mean sample is the clip's constant offset, which should be close to zero.
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01) << "no offset to thump";
    EXPECT_LT(std::fabs(s.front()), 0.05f) << "starts without a click";
    // Only bgm, which shares the music_loop clip, may end away from zero.
    if (!music) {
      EXPECT_LT(std::fabs(s.back()), 0.01f) << "ends without a click";
    }
    EXPECT_EQ(Resources::Load<AudioClip>(name), clip) << "synthesised once, then cached";
  }
}

TEST(GameClips, NamesForABuiltInSoundShareItsClipAndTheOthersAreTheirOwn) {
  content::RegisterGameClips();
  const std::pair<const char*, const char*> shared[] = {
      {AudioClipPath::bgm, "music_loop"}, {AudioClipPath::click_btn, "click"},
      {AudioClipPath::level_win, "success"}, {AudioClipPath::get_coin, "coin"},
      {AudioClipPath::pop_show, "pop"},
  };
  // Holds clips by address, so two names count as one sound only when they give the very same
  // object.
  std::set<const AudioClip*> seen;
  for (const auto& [name, builtIn] : shared) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Resources::Load<AudioClip>(name), Resources::Load<AudioClip>(builtIn));
    seen.insert(Resources::Load<AudioClip>(name).get());
  }
  for (std::string_view name : AudioClipPath::All) {
    const auto clip = Resources::Load<AudioClip>(name);
    // Skips the names checked above. Another name that reused one of those clips would be skipped
    // too, but the count at the end would then fall short.
    if (seen.count(clip.get())) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(clip->GetName(), name);
    EXPECT_TRUE(seen.insert(clip.get()).second) << "each name has a sound of its own";
  }
  // Equal sizes mean that no two names share a clip.
  EXPECT_EQ(seen.size(), AudioClipPath::All.size());
}

}  // namespace
