/*
 * Runs the welcome-back event: opening it after a long absence, paying its reward, timing its
 * three days, scoring tasks and clearing it at the end. All progress lives in the data model's
 * `welcomeBack` store, with times kept as text and compared against server time through
 * `SecondsLeft`. The stored fields also act as latches: a set opening time or first task stops
 * that step from running twice. Scores count only after the reward is claimed and the day ends are
 * stored. `RunExpiries` does the clean-up in a fixed order.
 */
#include "game/daily/WelcomeBackController.h"

#include <chrono>
#include <cstdio>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/TableRewardWCB.h"
#include "game/data/DataManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

constexpr const char* kTimeWelcomeBack = "Time_WelcomeBack";

// Entries in `extra` are written last, so one named "Type" would replace `type`.
void Report(const std::string& type, TrackingParams extra = {}) {
    TrackingParams params{{"Type", type}};
    for (const auto& [k, v] : extra) params[k] = v;
    ByteBrewTracking::TrackWelcomeBack(params);
}

std::string After(long long seconds) {
    return DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() +
                                              std::chrono::seconds(seconds));
}

// False for an empty or unreadable time, so an event that has not started never counts as over.
// Whole seconds are cut towards zero: half a second past the end still gives 0, and only a full
// second gives -1 and true.
bool Passed(const std::string& time) {
    long long left = 0;
    return WelcomeBackController::SecondsLeft(time, left) && left < 0;
}

bool Stored(const std::string& time) {
    long long left = 0;
    return WelcomeBackController::SecondsLeft(time, left);
}

}  // namespace

DataWelcomeBack* WelcomeBackController::Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->welcomeBack : nullptr;
}

// `left` is negative once the time has passed, and keeps its old value when the text cannot be
// read, so check the result first.
bool WelcomeBackController::SecondsLeft(const std::string& time, long long& left) {
    DateTime at;
    if (!DateTimeUtils::TryParseExactFormat(time, at)) return false;
    left = std::chrono::duration_cast<std::chrono::seconds>(at - TimeUtils::GetStableServerTime()).count();
    return true;
}

// True when the absence reaches the limit or an opened event is still unclaimed. Without a store,
// internet or server time it returns false and changes nothing.
bool WelcomeBackController::CheckShowWelcomBack() {
    DataWelcomeBack* store = Store();
    DataModel* model = DataManager::GetDataModel();
    if (!store || !model || !GameUtils::CheckHasInternet() || !TimeUtils::useServerTime()) return false;
    const DateTime now = TimeUtils::GetStableServerTime();
    DateTime last;
    if (DateTimeUtils::TryParseExactFormat(model->common.GetString(kTimeWelcomeBack, ""), last)) {
        const long long away = std::chrono::duration_cast<std::chrono::seconds>(now - last).count();
        if (away >= GameSetting::TimeWelcomeBack) {
            store->OpenWelComeBack(1);
            model->common.SetString(kTimeWelcomeBack, DateTimeUtils::ToStringFormatExact(now));
            char days[32];
            // Seconds become days with a fraction: 129600 s away is reported as "1.5".
            std::snprintf(days, sizeof days, "%g", away / 86400.0);
            Report("ShowWelcomeBack", {{"TimeComeback", days}});
            return true;
        }
        // Returns before the stamp is renewed, so the event keeps showing until it is claimed;
        // later calls fall through and renew it.
        if (store->ClaimRewardWCB() == 0 && store->OpenWelComeBack() == 1) return true;
    }
    // A first run, with no stamp yet, lands here too: it stores the time and shows nothing.
    model->common.SetString(kTimeWelcomeBack, DateTimeUtils::ToStringFormatExact(now));
    return false;
}

// Bonuses add to what is stored: 10 held and 20 in the table give 30. A period already running is
// not extended, since its end is written only when the key is empty.
void WelcomeBackController::ClaimRewardWelcomeBack() {
    DataWelcomeBack* store = Store();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!store || !config) return;
    const TableRewardWCB& table = config->tableRewardWCB;
    // This flag ends the repeated showing and lets `AddScoreWCB` count points.
    store->ClaimRewardWCB(1);
    store->Wcb_Extra1(store->Wcb_Extra1() + table.Extra_1);
    store->Wcb_Extra2(store->Wcb_Extra2() + table.Extra_2);
    store->Wcb_Extra3(store->Wcb_Extra3() + table.Extra_3);
    const int periods[3] = {table.Time_1, table.Time_2, table.Time_3};
    for (int n = 1; n <= 3; ++n)
        if (store->GetString(DataWelcomeBack::TimeExtraKey(n), "").empty())
            store->SetString(DataWelcomeBack::TimeExtraKey(n), After(periods[n - 1]));
    Report("ClaimRewardWelcomeBack");
    GameUtils::SaveListGameRewardItem(table.Rewards, "welcomeBack", TYPE_ECONOMY::EARN, "Reward_welcomeBack",
                                      true);
}

// Sets the schedule once; a stored opening time makes later calls return. Each `Time` counts from
// now, not from the previous day's end, so values of 86400, 172800 and 259200 close the days 24,
// 48 and 72 hours from now.
void WelcomeBackController::GetTimeClose() {
    DataWelcomeBack* store = Store();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!store || !config || !store->TimeOpen().empty()) return;
    const auto& days = config->tableItemWCB.datas;
    store->TimeOpen(After(0));
    if (days.size() < 3) return;
    store->TimeCloseD1(After(days[0].Time));
    store->TimeCloseD2(After(days[1].Time));
    store->TimeCloseD3(After(days[2].Time));
}

// Day 1 gets task 1, and days 2 and 3 get random picks from a copy of `lstRandom`. Index 0 is
// never drawn: with four candidates the first pick is from 1 to 3, and after its removal the
// second is from 1 to 2.
void WelcomeBackController::ChooseTasks() {
    DataWelcomeBack* store = Store();
    if (!store || store->IDTask1() != 0) return;
    store->IDTask1(1);
    std::vector<int> candidates = lstRandom;
    for (int day = 2; day <= 3; ++day) {
        // With one candidate left the range would run from 1 to 0, which the distribution does not
        // allow.
        if (candidates.size() < 2) break;
        std::uniform_int_distribution<std::size_t> pick(1, candidates.size() - 1);
        const std::size_t at = pick(random);
        if (day == 2)
            store->IDTask2(candidates[at]);
        else
            store->IDTask3(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

// Points go to every day open so far, as task, day, points. Task 1 counts from day 1, tasks 2 to 4
// only from day 2: on day 3, 5 points for task 3 add 5 to both day 2 and day 3. Whether the task
// was chosen for that day is not checked here.
void WelcomeBackController::AddScoreWCB(int idTask, int Point) {
    DataWelcomeBack* store = Store();
    if (!store || store->ClaimRewardWCB() == 0 || !Stored(store->TimeCloseD2())) return;
    if (idTask < 1 || idTask > 4) return;
    const bool day3 = Passed(store->TimeCloseD2());
    const bool d1Stored = Stored(store->TimeCloseD1());
    const bool day2 = Passed(store->TimeCloseD1());
    if (idTask == 1) {
        if (day3) {
            for (int day = 1; day <= 3; ++day) store->AddPoint(1, day, Point);
        } else if (d1Stored) {
            store->AddPoint(1, 1, Point);
            if (day2) store->AddPoint(1, 2, Point);
        }
        return;
    }
    if (day3) {
        store->AddPoint(idTask, 2, Point);
        store->AddPoint(idTask, 3, Point);
    } else if (day2) {
        store->AddPoint(idTask, 2, Point);
    }
}

// Acts only once the third day has passed; wiping the store also removes that end, so the next
// call does nothing.
void WelcomeBackController::ChecKResetWCb() {
    DataWelcomeBack* store = Store();
    if (!store || !Passed(store->TimeCloseD3())) return;
    store->DeleteAll();
    TutorialManage::SetTutorial("TutorialWelcomeBack", 0);
}

// A bonus lasts while its period has 0 or more seconds left. On expiry the time is emptied, which
// lets the next claim start a new period, and the bonus drops to 0; a bonus with no period is
// zeroed as well.
void WelcomeBackController::CheckCoutTimeRewardWelcomeBack() {
    DataWelcomeBack* store = Store();
    if (!store) return;
    for (int n = 1; n <= 3; ++n) {
        const std::string key = DataWelcomeBack::TimeExtraKey(n);
        const std::string period = store->GetString(key, "");
        long long left = 0;
        const bool stored = SecondsLeft(period, left);
        if (stored && left >= 0) continue;
        if (stored) store->SetString(key, "");
        const std::string extra = "Wcb_Extra_" + std::to_string(n);
        store->SetInt(extra, 0);
    }
}

void WelcomeBackController::TrackingWCb() {
    DataWelcomeBack* store = Store();
    DateTime end;
    if (!store || !DateTimeUtils::TryParseExactFormat(store->TimeCloseD3(), end)) return;
    // The midnight after the end: an end at 14:00 gives a moment ten hours later, and only a
    // return after that is reported.
    const auto nextDay = std::chrono::floor<std::chrono::days>(end) + std::chrono::days(1);
    if (TimeUtils::GetStableServerTime() > nextDay) Report("PlayOften");
}

// Returns -1 without a stored end, but a passed end is negative too, so test for below zero rather
// than for -1.
long long WelcomeBackController::GetTimeCountDown() {
    DataWelcomeBack* store = Store();
    long long left = 0;
    return store && SecondsLeft(store->TimeCloseD3(), left) ? left : -1;
}

// Checks the day and its table row, then marks the day claimed and pays. The goal and an earlier
// claim are not looked at here, so the caller must have settled both.
void WelcomeBackController::ClaimTask(int day) {
    DataWelcomeBack* store = Store();
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!store || !config || day < 1 || day > 3) return;
    const auto& rows = config->tableItemWCB.datas;
    if (static_cast<int>(rows.size()) < day) return;
    store->SetInt("ClaimRewardTask" + std::to_string(day), 1);
    Report("CompletedDay" + std::to_string(day));
    const ItemWCBTask& row = rows[day - 1];
    const std::string detail = day == 2 ? "Reward_WCb" : "Reward_Wcb";
    GameUtils::SaveGameRewardType(static_cast<REWARD_TYPE>(row.ID_Reward), row.Num_Reward, "Reward_Wcb",
                                  TYPE_ECONOMY::EARN, detail, true);
}

void WelcomeBackController::RunExpiries() {
    // Before the reset wipes the end it reads: a player back a day after the event ended.
    TrackingWCb();
    // When the tracking above reports, the third day has also passed, so this wipes the end and
    // the report is not repeated.
    ChecKResetWCb();
    CheckCoutTimeRewardWelcomeBack();
}

// A win with 3 beds, 0 orders and 5 patients adds 1 to task 1, 3 to task 2 and 5 to task 4; zero
// counts are skipped.
void WelcomeBackController::AddWinScores(int cleanedBeds, int servedOrders, int patientsServed) {
    AddScoreWCB(1, 1);
    if (cleanedBeds > 0) AddScoreWCB(2, cleanedBeds);
    if (servedOrders > 0) AddScoreWCB(3, servedOrders);
    if (patientsServed > 0) AddScoreWCB(4, patientsServed);
}

}  // namespace game
