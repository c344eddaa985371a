#pragma once
// The game's side of the device's local notifications: the reminder numbers, their intent data, one
// channel, scheduling by delay or by local wall time, cancelling, and the report of the reminder that
// opened the app. Static over the installed notification service; main thread only.
#include <chrono>
#include <optional>
#include <string>

#include "engine/notify/Notifications.h"

namespace game {

enum class LocalNotificationEnum {
    UnKnown = -1,
    Heart_Refill_Full = 0,
    Heart_Infinite = 1,
    Push_Daily_Active = 2,
    Piggy_Bank = 3,
    Event_Endless = 4,
    Event_Phamacy = 5,
    Event_Racing = 6,
    Event_SPP = 7,
};

const char* LocalNotificationName(LocalNotificationEnum value);

// A wall-clock time on the device (its time zone), as the daily reminders are placed.
using LocalWallTime = std::chrono::local_seconds;

class DeviceNotification {
public:
    static constexpr const char* kChannelId = "channel1";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kSmallIcon = "icon_0";
    static inline std::string ProductName = "Corvenna";

    static inline LocalNotificationEnum lastLocalNotificationEnum = LocalNotificationEnum::UnKnown;

    static void SendNotification(double seconds, const std::string& content, int notificationId,
                                 LocalNotificationEnum localNotificationEnum, const std::string& title);
    static void SendNotificationCustomNew(LocalWallTime fireTime, const std::string& content,
                                          int notificationId, LocalNotificationEnum localNotificationEnum,
                                          const std::string& title);
    static void RegisterNotificationChannel();
    static void CancelAll();
    static void Cancel(int notificationId) {}
    static std::optional<std::string> GetLastIntentData();
    static LocalNotificationEnum GetLastLocalNotificationEnum();
    static void TrackNotificationClicked(LocalNotificationEnum localNotificationEnum,
                                         const std::string& notificationID);
    static void TrackLastLocalNotificationClick();
    static bool DoNotDisturbTime(LocalWallTime time);

    // The compact intent data of a reminder, {"noti_enum":N}.
    static std::string IntentData(LocalNotificationEnum value);
    // The reminder number in intent data; -1 for none, a missing member or an unreadable text.
    static LocalNotificationEnum ReadIntentData(const std::optional<std::string>& data);

    // The device's clock; tests replace it.
    static inline std::function<engine::WallTime()> deviceNow;
    static engine::WallTime Now();
    static LocalWallTime LocalNow();
    static engine::WallTime ToWall(LocalWallTime local);
};

}  // namespace game
