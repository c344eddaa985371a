/*
 * Connects the app's pause and resume to play time and device reminders, and push taps to
 * OneSignalCustomAction. Start sets the beginning of the first play stretch and registers the push
 * handlers; each pause then closes a stretch and plans reminders, and each resume opens a new
 * stretch and cancels them. The doInit flag is shared by all instances, while ownsHandlers_ marks
 * the one instance that must undo the registration.
 */
#include "game/services/OnesignalManager.h"

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/notify/Push.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/HeartController.h"
#include "game/offers/PiggyBankManager.h"
#include "game/services/DeviceNotification.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/services/OneSignalCustomAction.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Push";
constexpr const char* kSessionPlay = "session_play";
constexpr const char* kPlayingTemp = "time_playingTemp";
constexpr const char* kTimeOnline = "TimeOnline";
constexpr const char* kOpenNotification = "Open_Notification";

int SecondsBetween(DateTime from, DateTime to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

}  // namespace

void OnesignalManager::SendTag(const std::string& tag, const std::string& value) {
    tags[tag] = value;
    engine::Push::Service().AddTag(tag, value);
}

void OnesignalManager::CheckUserIAP() {
    // The level alone decides: the tag is sent from level 25 on.
    if (GameData::OnGetLevel() > 24) SendTag("User_IAP", "UserIAP");
}

void OnesignalManager::NotifySupportMessage() {
    // The "action" key and its value must match what CheckOneSignalCustomAction looks for, or a
    // tap would not open the chat.
    engine::Push::Service().NotifyThisDevice(DeviceNotification::ProductName, kSupportText,
                                             engine::Json{{"action", kSupportAction}});
}

void OnesignalManager::Start() {
    // A duplicate component must not register handlers or start its own time count.
    if (Instance() != this) return;
    // The run's first stretch starts when the app started.
    DateTime session;
    // With no readable session start in the prefs, counting begins now.
    lastReturn_ = DateTimeUtils::TryParseExactFormat(engine::Prefs::GetString(kSessionPlay), session)
                      ? session
                      : TimeUtils::GetStableServerTime();
    haveReturn_ = true;
    if (doInit) return;
    // Reminders left by an earlier run's trip to the background are dropped, since the player is
    // back.
    DeviceNotification::CancelAll();
    doInit = true;
    engine::PushHandlers handlers;
    handlers.onClicked = [](const engine::Json& data) { OneSignalCustomAction::OnNotificationClicked(data); };
    handlers.onForegroundWillDisplay = [] {};
    handlers.onPermissionChanged = [] {};
    handlers.onSubscriptionChanged = [](const std::string& id, const std::string& token) {
        // Neither the id nor the token goes to the log.
        ENGINE_LOG_INFO(kCategory, "push subscription changed");
        if (!id.empty()) GameSetting::SaveOneSignalUserID(id);
        if (!token.empty()) GameSetting::SaveOneSignalUserToken(token);
    };
    engine::Push::Service().Initialize(APP_ID, std::move(handlers));
    ownsHandlers_ = true;
}

void OnesignalManager::OnDestroy() {
    // Only the instance that registered the handlers clears them, so a duplicate's destruction
    // leaves push working. Resetting doInit lets a later instance initialize again.
    if (!ownsHandlers_) return;
    engine::Push::Service().ClearHandlers();
    doInit = false;
}

void OnesignalManager::OnApplicationPause(bool paused) {
    if (Instance() != this) return;
    if (paused)
        OnBackground();
    else
        OnForeground();
}

// Keeps two figures: time_playingTemp is overwritten with the whole span since the session start,
// background time included, while TimeOnline accumulates only the foreground stretches. With a
// session started at 0 s, a pause at 100 s, a return at 400 s and a pause at 450 s, the first ends
// at 450 and the second grows by 100 + 50 = 150.
void OnesignalManager::FoldPlayTime() {
    const DateTime now = TimeUtils::GetStableServerTime();
    DateTime session;
    if (DateTimeUtils::TryParseExactFormat(engine::Prefs::GetString(kSessionPlay), session)) {
        engine::Prefs::SetInt(kPlayingTemp, SecondsBetween(session, now));
    }
    if (!haveReturn_) return;
    // Only the stretch since the last return (or the start): the earlier ones were added already.
    const int stretch = std::max(0, SecondsBetween(lastReturn_, now));
    lastReturn_ = now;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const int total = model->common.GetInt(kTimeOnline, 0) + stretch;
    model->common.SetInt(kTimeOnline, total);
    MyFirebaseTracking::SetOnlineTimes(total);
}

ReminderInputs OnesignalManager::GatherInputs() {
    ReminderInputs in;
    // Reminders count as on until the player has stored a 0.
    in.notificationsOn = engine::Prefs::GetInt(kOpenNotification, 1) != 0;
    DataManager* data = DataManager::GetInstance();
    in.hasData = data != nullptr;
    // Without a data manager the heart fields keep their defaults, and hasData tells the schedule
    // so.
    if (data) {
        in.currentHeart = data->m_DataCurrency().CurrentHeart();
        in.maxHeart = HeartController::GetMaxHeart();
        in.infinityLeft = HeartController::GetTotalTimeRemainInfinity();
    }
    in.isUserTest = GameSetting::isUserTest;
    in.level = GameData::OnGetLevel();
    in.piggyCountDown = PiggyBankManager::GetTimeCountDown();
    in.endlessLeft = -1;  // the endless event has no countdown to report
    in.racingLeft = EventRacingManager::CountTime(EventRacingManager::TimeEnd());
    in.seasonLeft = SeasonPassManager::GetTimeCountDown();
    in.localNow = DeviceNotification::LocalNow();
    return in;
}

void OnesignalManager::OnBackground() {
    FoldPlayTime();
    // The planner's bounds include hi, hence the + 1: pick(1, 3) asks for Range(1, 4).
    const auto pick = [](int lo, int hi) { return engine::Random::Range(lo, hi + 1); };
    for (const PlannedReminder& r : ReminderSchedule::Plan(GatherInputs(), pick)) {
        const std::string text = engine::LocalizationManager::GetTranslation(r.term);
        // A reminder is planned either for a wall-clock time or as a delay in seconds from now,
        // and each kind has its own call.
        if (r.atWallTime)
            DeviceNotification::SendNotificationCustomNew(r.at, text, 0, r.number, "");
        else
            DeviceNotification::SendNotification(r.seconds, text, 0, r.number, "");
    }
    // These properties are refreshed only while a data manager exists.
    if (DataManager::GetInstance()) {
        MyFirebaseTracking::SetMaxLevel();
        MyFirebaseTracking::SetMaxRes();
        MyFirebaseTracking::SetRemainingCoins();
        MyFirebaseTracking::SetRemainingGems();
        MyFirebaseTracking::SetRemainingKeys();
    }
}

void OnesignalManager::OnForeground() {
    // Restarting the stretch here keeps the time spent in the background out of the online total.
    lastReturn_ = TimeUtils::GetStableServerTime();
    haveReturn_ = true;
    EventManager::RaiseCheckNotiMessageAIHelp();
    DeviceNotification::CancelAll();
}

}  // namespace game
