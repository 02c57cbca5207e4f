#pragma once
// A second counter, gems, kept in memory only and reset with every level load.
#include "game/core/GenericSingleton.h"

namespace game {

class GemManager : public GenericSingleton<GemManager> {
 public:
  static inline engine::Event<> s_GemsUpdated_event;

  int CurrentGems() const { return m_CurrentGems; }
  void UpdateGems(int amount);
  void ResetGems() { m_CurrentGems = 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_CurrentGems = 0;
};

}  // namespace game
