#pragma once
// Tells a phone from a tablet by the screen's shape and physical size, for the camera framings.
#include <cstdint>

namespace game {

enum class ENUM_Device_Type : std::int32_t { Tablet = 0, Phone = 1 };

class DeviceTypeChecker {
 public:
  static constexpr float kMaxPhoneDiagonalInches = 6.5f;

  // The current screen.
  static ENUM_Device_Type GetDeviceType();
  // At least twice as long as wide, or at most 6.5 inches across, is a phone.
  static ENUM_Device_Type GetDeviceType(int width, int height, float dpi);
};

}  // namespace game
