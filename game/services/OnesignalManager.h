#pragma once
// The push service's wrapper and the owner of the reminder schedule: a persistent component that
// starts the push service once (keeping the device's subscription id and token for the login and the
// support service), tags the player, and, each time the app goes to the background, folds the time
// since the last return into the online time and leaves the reminders of ReminderSchedule on the
// device; coming back cancels them. Main thread; the device's clock for the reminders, the game clock
// for play time.
#include <map>
#include <string>

#include "game/core/SingletonPersistent.h"
#include "game/services/ReminderSchedule.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class OnesignalManager : public SingletonPersistent<OnesignalManager> {
public:
    // The push service's application id, a setting.
    static inline std::string APP_ID = "6c0e2f6a-3b1d-4e8a-9f27-5d4c3b2a1e0f";
    static constexpr const char* kSupportText = "You've received a message from the Customer Support Team!";
    static constexpr const char* kSupportAction = "MSG_AIHELP";

    const char* TypeName() const override { return "OnesignalManager"; }

    static inline bool doInit = false;
    // The tags sent this run, by name.
    static inline std::map<std::string, std::string> tags;

    static void SendTag(const std::string& tag, const std::string& value);
    static void CheckUserIAP();
    // One notification to this device that opens the support chat when tapped.
    static void NotifySupportMessage();

    // What the schedule would be given now (also what a trip to the background schedules).
    static ReminderInputs GatherInputs();
    void OnBackground();
    void OnForeground();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void FoldPlayTime();

    DateTime lastReturn_{};
    bool haveReturn_ = false;
    bool ownsHandlers_ = false;
};

}  // namespace game
