/*
 * Keeps a small fixed tree of volume groups in decibels and turns a group's place in it into one
 * linear gain. SetFloat moves a fader found by its parameter name, SetGroupTrim a trim found by
 * group name, and GroupGain multiplies both along the parent chain. The table is global state, and
 * the registered reset copies the defaults back over it, trims included.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

struct Group {
  std::string_view name;
  std::string_view parameter;
  int parent;  // index into the groups, -1 for the master
  float decibels;
  float trimDecibels;
};

constexpr std::array<Group, 3> kDefaultGroups{{
    {"Master", "MasterVolume", -1, 0.0f, 0.0f},
    {"Music", "MusicVolume", 0, 0.0f, 0.0f},
    {"Sound", "SoundVolume", 0, 0.0f, 0.0f},
}};

std::array<Group, 3> g_groups = kDefaultGroups;
StaticReset g_reset{[] { g_groups = kDefaultGroups; }};

Group* FindByParameter(std::string_view parameter) {
  for (Group& group : g_groups) {
    if (group.parameter == parameter) return &group;
  }
  return nullptr;
}

int FindByName(std::string_view name) {
  for (std::size_t i = 0; i < g_groups.size(); ++i) {
    if (g_groups[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float ClampDecibels(float decibels) {
  // NaN becomes 0 dB, since clamp would let it through and it would spread into the gain.
  return std::isnan(decibels) ? 0.0f : std::clamp(decibels, AudioMixer::kSilentDecibels, AudioMixer::kMaxDecibels);
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  Group* group = FindByParameter(parameter);
  if (!group) {
    Log::Warning("the audio mixer exposes no parameter '{}'", parameter);
    return false;
  }
  group->decibels = ClampDecibels(decibels);
  return true;
}

bool AudioMixer::SetGroupTrim(std::string_view group, float decibels) {
  const int index = FindByName(group);
  if (index < 0) {
    Log::Warning("the audio mixer has no group '{}' to trim", group);
    return false;
  }
  g_groups[index].trimDecibels = ClampDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) {
  const Group* group = FindByParameter(parameter);
  if (!group) return false;
  decibels = group->decibels;
  return true;
}

bool AudioMixer::HasGroup(std::string_view group) { return FindByName(group) >= 0; }

float AudioMixer::GroupGain(std::string_view group) {
  int index = FindByName(group);
  // Index 0 must stay the master for this fallback to hold, so the order of the table matters.
  if (index < 0) index = 0;
  float gain = 1.0f;
  // Linear gains multiply where decibels would add: Sound at -20 dB under Master at -20 dB, with
  // no trim, gives 0.1 × 0.1 = 0.01. The walk stops after the master, whose parent is -1.
  for (; index >= 0; index = g_groups[index].parent) {
    gain *= DecibelsToGain(g_groups[index].decibels) * DecibelsToGain(g_groups[index].trimDecibels);
  }
  return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // Without this cut-off, -80 dB would still leave a gain of 0.0001 instead of true silence.
  if (decibels <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
