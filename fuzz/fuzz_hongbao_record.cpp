// The red-packet record in the save: the player's cash balance and the new-player packet.
#include "engine/log/Log.h"
#include "fuzz/FuzzSupport.h"
#include "game/monetization/HongbaoData.h"

#include <nlohmann/json.hpp>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using game::HongbaoStarter::HongbaoData;
  engine::LogCapture log;
  const std::string_view text = fuzz::Text(data, size);
  const HongbaoData record = HongbaoData::Parse(text);
  fuzz::Expect(std::isfinite(record.hongbaoAmount) && record.hongbaoAmount >= 0.0f && record.hongbaoAmount <= 1.0e9f,
               "a balance that is negative, endless or beyond the bound");
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return 0;
  // A readable record is taken as it is: the flag as written, a valid balance to the cent.
  const auto got = root.find("gotNewUserHongbao");
  fuzz::Expect(record.gotNewUserHongbao == (got != root.end() && got->is_boolean() && got->get<bool>()),
               "a new-player packet flag that is not the one written");
  const auto amount = root.find("hongbaoAmount");
  if (amount != root.end() && amount->is_number()) {
    const double written = amount->get<double>();
    if (written >= 0.0 && written <= 1.0e9) {
      fuzz::Expect(std::abs(record.hongbaoAmount - written) <= std::max(0.005, written * 1e-6),
                   "a valid balance read as another amount");
    }
  }
  return 0;
}
