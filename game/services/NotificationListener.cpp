/*
 * Links the engine's received-notification callback to click tracking: while a listener is
 * subscribed, the notification that opened the app is reported once its reminder number has been
 * read from the intent data.
 */
#include "game/services/NotificationListener.h"

#include "engine/core/Log.h"
#include "engine/notify/Notifications.h"
#include "game/services/DeviceNotification.h"

namespace game {
namespace {

constexpr const char* kCategory = "DeviceNotification";

void OnReceived(const engine::LocalNotification& received) {
    ENGINE_LOG_INFO(kCategory, "notification {} received", received.id);
    try {
        const auto opened = engine::Notifications::Service().LastOpened();
        if (!opened) {
            ENGINE_LOG_INFO(kCategory, "no notification opened the app");
            return;
        }
        // Receiving a notification is not a tap; only the one whose id matches the last opened
        // counts as clicked.
        if (opened->id != received.id) return;
        const LocalNotificationEnum number = DeviceNotification::ReadIntentData(opened->intentData);
        if (number != LocalNotificationEnum::UnKnown)
            DeviceNotification::TrackNotificationClicked(number, "");
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "received notification not handled: {}", e.what());
    }
}

}  // namespace

void AndroidNotificationListener::Subscribe() {
    engine::Notifications::Service().SetReceivedHandler(OnReceived);
    subscribed_ = true;
}

void AndroidNotificationListener::UnSubscribe() {
    // The destructor also calls this, so after an explicit UnSubscribe the second call leaves the
    // handler slot alone.
    if (!subscribed_) return;
    engine::Notifications::Service().SetReceivedHandler(nullptr);
    subscribed_ = false;
}

}  // namespace game
