/*
 * Derives a device ID, screen measurements and the drag threshold from what the platform, the
 * screen and the event system report.
 */
#include "game/profile/device_util.h"

#include "engine/core/crypto.h"
#include "engine/scene/screen.h"
#include "engine/ui/event_system.h"
#include "platform/platform.h"

namespace lantern {

std::string DeviceUtil::GetDeviceID() {
    const std::string& identity = Platform::Current().device.identity;
    // GetMd5Hash returns an empty text for an empty input, so a missing identity is replaced by a
    // fixed one.
    return GetMd5Hash(identity.empty() ? std::string(32, '0') : identity);
}

std::string DeviceUtil::GetMd5Hash(std::string_view input) {
    return input.empty() ? std::string() : EncodeHex(Md5(input));
}

float DeviceUtil::GetDPI() {
    return Screen::Current().dpi;
}

float DeviceUtil::GetDiagonalScreenSizeInInches() {
    return glm::length(Vec2(Screen::Current().pixels) / GetDPI());
}

void DeviceUtil::ResetUiDragThreshold() {
    constexpr float kCentimetresPerInch = 2.54F;
    // At 300 DPI, 300 * 0.5 / 2.54 gives about 59 pixels.
    EventSystem::Current().dragThreshold = SaturateTo<int>(GetDPI() * 0.5F / kCentimetresPerInch);
}

}  // namespace lantern
