#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// Answers questions about the device.
class DeviceUtil {
public:
    /// 32 hexadecimal digits that stay the same from run to run.
    static std::string GetDeviceID();
    /// Empty for an empty input.
    static std::string GetMd5Hash(std::string_view input);
    static float GetDPI();
    static float GetDiagonalScreenSizeInInches();
    /// Makes a touch a drag once it has moved half a centimetre.
    static void ResetUiDragThreshold();
};

}  // namespace lantern
