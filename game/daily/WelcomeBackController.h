#pragma once
// The three-day welcome-back popup (the event countdown and the three day items, with its info panel)
// and, as statics, the event's rules: the entry check, the reward claim, the day windows from the first
// showing, the task choice, the scoring by day window, the reset after day 3, the bonus expiry and the
// play-often report. One live popup; all times are the server clock's, the countdown repeats on real
// time. Main thread only.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/DataWelcomeBack.h"
#include "game/daily/ItemWelcomeBackDay.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WelcomeBackController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WelcomeBackController"; }
    static WelcomeBackController* Instance();

    engine::Handle<engine::Text> txtTimeclose;
    std::vector<engine::Handle<ItemWelcomeBackDay>> lstTask;
    engine::Handle<engine::GameObject> objInfor;
    engine::Handle<engine::Button> btnInfor;
    long long remainingTime = 0;

    // The task choice, then each day item from the stored kinds.
    void FillDays();
    void ClickInfor();
    void UpdateUI() override;
    void InitButtonEvents() override;

    // The candidate kinds of days 2 and 3; position 0 is never drawn.
    static inline std::vector<int> lstRandom = {1, 2, 3, 4};
    static inline std::mt19937 random{std::random_device{}()};

    static bool CheckShowWelcomBack();
    static void ClaimRewardWelcomeBack();
    static void GetTimeClose();
    static void ChooseTasks();
    static void AddScoreWCB(int idTask, int Point);
    static void ChecKResetWCb();
    static void CheckCoutTimeRewardWelcomeBack();
    static void TrackingWCb();
    static long long GetTimeCountDown();
    static void ClaimTask(int day);
    // The play-often report, the reset and the bonus expiry: on each map arrival and each showing of
    // the three-day popup.
    static void RunExpiries();
    // A won level's contributions: kind 1 a won level, 2 cleaned beds, 3 served orders, 4 patients served.
    static void AddWinScores(int cleanedBeds, int servedOrders, int patientsServed);
    // Whole seconds left until a stored time; false when the text is not in the stored format.
    static bool SecondsLeft(const std::string& time, long long& left);

    static DataWelcomeBack* Store();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCountdown();
    engine::RoutineId countdown_{};
};

}  // namespace game
