#pragma once
// The model of a lunch box and whether it is available without unlocking; announces the model to
// the camera shortly after the box appears.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxType.h"

namespace game {

class LunchBoxData : public engine::Behaviour {
 public:
  static constexpr const char* s_UnlockedStatus = "_UnlockedStatus";
  static constexpr const char* s_LunchBoxColor = "_LunchBoxColor";
  static inline engine::Event<LunchBoxType> s_LunchBoxType_event;

  LunchBoxType Type = LunchBoxType::none;
  bool IsdefaultUnlocked = false;

  std::string UnlockedKey() const { return ToString(Type) + s_UnlockedStatus; }
  void SaveUnlockedLunchBox();

 protected:
  void OnEnable() override;

 private:
  engine::Routine AnnounceType();
};

}  // namespace game
