#pragma once
// The master switch of feedback sounds (the game's sound setting).
namespace engine {

class SoundManager {
 public:
  static void SetMasterMuted(bool muted);
  static bool IsMasterMuted();
};

}  // namespace engine
