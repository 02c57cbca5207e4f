/*
 * Shared setup for the audio tests: clips of constant level, a source that is awake but not yet
 * playing, and access to the voices AudioSystem currently lists.
 */
#pragma once
// A woken object with an AudioSource, and clips of an exact length.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/WorldTest.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// At 1000 Hz one sample is one millisecond, so 0.2 s gives 200 samples. Zero seconds gives an
// empty clip.
inline std::shared_ptr<engine::AudioClip> ClipOfLength(float seconds, float level = 0.5f) {
  constexpr int rate = 1000;
  return std::make_shared<engine::AudioClip>("test", rate,
                                             std::vector<float>(static_cast<std::size_t>(seconds * rate), level));
}

class AudioTest : public WorldTest {
 protected:
  engine::AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip, const std::string& group = {}) {
    engine::GameObject* object = MakeObject("speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    // Must come before Wake, since playOnAwake is on by default and would start the clip.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetOutputGroup(group);
    world().Wake(object);
    return source;
  }
  // Returns a copy, so call it again after each step.
  std::vector<engine::AudioVoice> Voices() { return world().GetSystem<engine::AudioSystem>().Voices(); }
};

}  // namespace testing_support
