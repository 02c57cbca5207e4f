#pragma once
// The player's red-packet balance and whether the new-player packet has been claimed, kept as
// one JSON record in the preference store.
#include <string_view>

namespace game::HongbaoStarter {

class HongbaoData {
 public:
  static constexpr float NEW_USER_HONGBAO = 8.88f;
  static constexpr float TIXIAN_CASH = 30.0f;
  static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";

  float hongbaoAmount = 0.0f;
  bool gotNewUserHongbao = false;

  // The record of this run, loaded on first access.
  static HongbaoData& inst();
  // A missing or empty record gives the defaults. A damaged one is reported and keeps whatever
  // fields can still be read from it; the stored text is left alone until the next Save.
  static HongbaoData Load();
  static HongbaoData Parse(std::string_view text);
  // Writes the record and flushes the store at once: the balance is the player's money.
  void Save() const;
};

}  // namespace game::HongbaoStarter
