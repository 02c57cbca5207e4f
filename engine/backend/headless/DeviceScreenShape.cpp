#include "engine/backend/Backend.h"

namespace engine {

bool DeviceScreenShape(std::string_view device, ScreenShape& out) {
  // A tall phone and a 10-inch tablet, the two framings the game tells apart.
  if (device == "phone") {
    out = {1080, 2400, 400.0f};
    return true;
  }
  if (device == "tablet") {
    out = {1600, 2560, 320.0f};
    return true;
  }
  return false;
}

}  // namespace engine
