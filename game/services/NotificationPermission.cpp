#include "game/services/NotificationPermission.h"

#include "engine/core/Log.h"
#include "engine/io/Device.h"

namespace game {

bool NotificationPermission::NeedsPermission() {
    // Only Android asks; its SDK level is not the kernel version that a desktop reports.
    const std::string platform = engine::Device::Platform();
    if (platform.find("Android") == std::string::npos) return false;
    return platform.find("Android 13") != std::string::npos || engine::Device::OsLevel() >= kPermissionSdk;
}

void NotificationPermission::CheckAndRequestNotificationPermission() {
    if (NeedsPermission()) StartRoutine(RequestRoutine());
}

void NotificationPermission::ShowNotificationPermissionPopup() { StartRoutine(RequestRoutine()); }

engine::Routine NotificationPermission::RequestRoutine() {
    ENGINE_LOG_INFO("DeviceNotification", "asking for {}", kPermission);
    co_await engine::WaitForSecondsRealtime(1);
    // A desktop grants notifications without asking.
    ++requests_;
}

}  // namespace game
