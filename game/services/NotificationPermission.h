#pragma once
// Asks for the permission to post notifications where the system requires one (Android 13, SDK 33
// and later); elsewhere, a desktop among them, there is nothing to ask. A scene component; real time.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class NotificationPermission : public engine::Component {
public:
    static constexpr int kPermissionSdk = 33;
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    const char* TypeName() const override { return "NotificationPermission"; }

    void CheckAndRequestNotificationPermission();
    void ShowNotificationPermissionPopup();
    // Whether this system asks for the permission at all.
    static bool NeedsPermission();
    int requests() const { return requests_; }

protected:
    void Start() override { CheckAndRequestNotificationPermission(); }

private:
    engine::Routine RequestRoutine();
    int requests_ = 0;
};

}  // namespace game
