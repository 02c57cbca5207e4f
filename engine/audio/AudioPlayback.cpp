#include "engine/audio/AudioPlayback.h"

#include <cmath>

namespace engine {

namespace {
// Summing frame times in floating point lands a hair short of the end; this much counts as there.
constexpr double kEndTolerance = 1e-6;
}  // namespace

bool AudioPlayback::Advance(double seconds, float pitch) {
  const double length = clip ? clip->GetLength() : 0.0;
  if (length <= 0.0) return false;
  position += seconds * pitch;
  if (position + kEndTolerance < length) return true;
  if (!loop) return false;
  position = std::fmod(position, length);
  if (length - position < kEndTolerance) position = 0.0;
  return true;
}

}  // namespace engine
