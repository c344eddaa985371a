/*
 * Schedules reminders and later recognises which one opened the app. Both senders end in
 * SendNotificationCustomNew, which takes local wall time and converts it back to the service's
 * clock with ToWall. The number that IntentData writes into a reminder comes back through
 * ReadIntentData. GetLastLocalNotificationEnum has to run before TrackLastLocalNotificationClick,
 * because it fills the static value that the click report reads.
 */
#include "game/services/DeviceNotification.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/services/ByteBrewTracking.h"

namespace game {
namespace {

constexpr const char* kCategory = "DeviceNotification";

// The offset is in seconds east of UTC and includes daylight saving at the given moment, so
// callers pass the moment they convert, not just the current time. If the conversion fails, local
// time is treated as UTC.
std::chrono::seconds UtcOffsetAt(engine::WallTime utc) {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

engine::NotificationService& Service() { return engine::Notifications::Service(); }

}  // namespace

const char* LocalNotificationName(LocalNotificationEnum value) {
    switch (value) {
        case LocalNotificationEnum::UnKnown:
            return "UnKnown";
        case LocalNotificationEnum::Heart_Refill_Full:
            return "Heart_Refill_Full";
        case LocalNotificationEnum::Heart_Infinite:
            return "Heart_Infinite";
        case LocalNotificationEnum::Push_Daily_Active:
            return "Push_Daily_Active";
        case LocalNotificationEnum::Piggy_Bank:
            return "Piggy_Bank";
        case LocalNotificationEnum::Event_Endless:
            return "Event_Endless";
        case LocalNotificationEnum::Event_Phamacy:
            return "Event_Phamacy";
        case LocalNotificationEnum::Event_Racing:
            return "Event_Racing";
        case LocalNotificationEnum::Event_SPP:
            return "Event_SPP";
    }
    // Reached only by a number cast to the enum without a matching name.
    return "UnKnown";
}

engine::WallTime DeviceNotification::Now() {
    if (deviceNow) return deviceNow();
    // Whole seconds, since LocalWallTime holds nothing finer.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

LocalWallTime DeviceNotification::LocalNow() {
    const engine::WallTime utc = Now();
    return LocalWallTime((utc + UtcOffsetAt(utc)).time_since_epoch());
}

engine::WallTime DeviceNotification::ToWall(LocalWallTime local) {
    // The offset of the moment itself, so a reminder across a daylight-saving change keeps its hour.
    const engine::WallTime guess(local.time_since_epoch() - UtcOffsetAt(Now()));
    // The first guess uses today's offset only to find which offset applies near the target. With
    // +1 h now and +2 h at the target, local 09:00 gives a guess of 08:00 UTC, whose own offset is
    // +2 h, so the result is 07:00 UTC, which the device shows as 09:00.
    return engine::WallTime(local.time_since_epoch() - UtcOffsetAt(guess));
}

std::string DeviceNotification::IntentData(LocalNotificationEnum value) {
    return engine::Json{{"noti_enum", static_cast<int>(value)}}.dump();
}

LocalNotificationEnum DeviceNotification::ReadIntentData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return LocalNotificationEnum::UnKnown;
    try {
        const engine::Json parsed = engine::Json::parse(*data);
        if (!parsed.is_object() || !parsed.contains("noti_enum")) return LocalNotificationEnum::UnKnown;
        const int value = parsed.at("noti_enum").get<int>();
        // The range is checked before the cast, so callers get only named values: 3 becomes
        // Piggy_Bank, 9 becomes UnKnown. A member that is not a number throws in get and ends in
        // the catch below with the same answer.
        if (value < -1 || value > static_cast<int>(LocalNotificationEnum::Event_SPP))
            return LocalNotificationEnum::UnKnown;
        return static_cast<LocalNotificationEnum>(value);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "[DeviceNotification] GetLastLocalNotificationEnum {}", e.what());
        return LocalNotificationEnum::UnKnown;
    }
}

void DeviceNotification::RegisterNotificationChannel() {
    Service().RegisterChannel(kChannelId, kChannelId, kChannelDescription);
}

void DeviceNotification::SendNotification(double seconds, const std::string& content, int notificationId,
                                          LocalNotificationEnum localNotificationEnum,
                                          const std::string& title) {
    // The cast drops the fraction, so 90.7 seconds become 90. The local time is then built with
    // the offset at the firing moment, matching what ToWall looks up on the way back.
    const auto fire = Now() + std::chrono::seconds(static_cast<long long>(seconds));
    SendNotificationCustomNew(LocalWallTime((fire + UtcOffsetAt(fire)).time_since_epoch()), content,
                              notificationId, localNotificationEnum, title);
}

void DeviceNotification::SendNotificationCustomNew(LocalWallTime fireTime, const std::string& content, int,
                                                   LocalNotificationEnum localNotificationEnum,
                                                   const std::string& title) {
    // Registered before each schedule, because the notification names this channel and callers are
    // not required to have set it up.
    RegisterNotificationChannel();
    engine::LocalNotification n;
    n.channel = kChannelId;
    n.title = title.empty() ? ProductName : title;
    n.text = content;
    n.smallIcon = kSmallIcon;
    n.intentData = IntentData(localNotificationEnum);
    n.fireTime = ToWall(fireTime);
    Service().Schedule(std::move(n));
}

void DeviceNotification::CancelAll() { Service().CancelAll(); }

std::optional<std::string> DeviceNotification::GetLastIntentData() {
    const auto opened = Service().LastOpened();
    if (!opened) return std::nullopt;
    return opened->intentData;
}

LocalNotificationEnum DeviceNotification::GetLastLocalNotificationEnum() {
    const LocalNotificationEnum value = ReadIntentData(GetLastIntentData());
    // An opening without a readable reminder leaves the earlier value in place, so the return
    // value and the remembered one can differ.
    if (value != LocalNotificationEnum::UnKnown) lastLocalNotificationEnum = value;
    return value;
}

void DeviceNotification::TrackNotificationClicked(LocalNotificationEnum localNotificationEnum,
                                                  const std::string& notificationID) {
    ByteBrewTracking::CustomEventTracking(
        "Notification_Clicked", {{"notification_type", "Local"},
                                 {"notification_enum", LocalNotificationName(localNotificationEnum)},
                                 {"notification_id", notificationID}});
}

void DeviceNotification::TrackLastLocalNotificationClick() {
    // The remembered value is not cleared here, so each further call sends another event.
    if (lastLocalNotificationEnum != LocalNotificationEnum::UnKnown)
        TrackNotificationClicked(lastLocalNotificationEnum, "");
}

bool DeviceNotification::DoNotDisturbTime(LocalWallTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const long hour = std::chrono::duration_cast<std::chrono::hours>(time - day).count();
    // The quiet span crosses midnight, hence the "or": 22:00 and 06:59 are inside, 07:00 is
    // outside.
    return hour >= 22 || hour < 7;
}

}  // namespace game
