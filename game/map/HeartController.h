#pragma once
// The lives: current lives, the maximum (with the gold-pass variant), one life back per restore
// period, and unlimited-lives periods with seconds parked for later. Four saved values of the currency
// store; both times are stored on the device's local clock (not the game clock), to the whole second.
// Static operations; the once-a-second clock that turns elapsed time into lives runs in the top bar's
// view (TopbarMapHeart.cpp) and, where no top bar exists, in `HeartClock`. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/startup/DateTimeUtils.h"

namespace engine {
class Text;
}

namespace game {

class HeartController {
public:
    static constexpr const char* kKeyTimeHeart = "KeyTimeHeart";
    static constexpr const char* kKeyTimeInfinity = "KeyTimeInfinity";
    static constexpr const char* kKeyTimeInfinityBackup = "KeyTimeInfinityBackup";

    // MaxHeartSSP while the current season's gold pass is owned, else MaxHeart; asked on every use.
    static int GetMaxHeart();
    // False until the game configuration is loaded: the maximum is not known before.
    static bool IsMaxHeartKnown();
    // RestoreTime, at least one second.
    static int GetRestoreTime();
    static int GetCurrentHeart();
    static bool CheckMaxHeart();

    // Adds lives; reaching (or standing above) the maximum sets the maximum.
    static void AddHeart(int count, bool raiseEvents);
    // Takes one life, unless unlimited lives run; starts the refill period if none runs.
    static void MinusHeart(bool raiseEvents);
    static void SetNumHeart(int count);

    static std::string GetTimeHeart();
    static bool CheckHasTimeHeart();
    static void SetTimeHeart();
    static void DeleteKeyCountTime();
    static void OnCountTimeHeart(engine::Text* text, int seconds);

    static int GetTotalTimeRemainInfinity();
    static bool CheckHasTimeInfinity();
    // Extends (or shortens) unlimited lives from their end when at least a second of it remains, else
    // from now.
    static void AddTimeSecondsInfinity(int seconds, bool raiseEvents);
    static void SetTimeInfinity(int seconds);
    static void DeleteKeyCountInfinity();
    static int TimeSecondsInfinityBackup();
    static void TimeSecondsInfinityBackup(int seconds);

    // The device's local date and time now; tests replace the clock.
    static DateTime LocalNow();
    static void SetLocalClock(std::function<DateTime()> clock) { localClock_ = std::move(clock); }
    // Whole seconds from `from` to `to`, truncated toward zero and held in the 32-bit range.
    static int WholeSeconds(DateTime from, DateTime to);
    // One refill check against the stored period: every whole period since it began gives a life; below
    // the maximum a new period starts now, at the maximum the period is cleared. Nothing while unlimited
    // lives run.
    static void RefillFromStoredPeriod();

private:
    static inline std::function<DateTime()> localClock_;
};

// The lives clock of a scene without the top bar's view: one refill check a second of real time, on
// the object it is added to (the map and level scene's hospital manager creates it). It stands aside
// while the top bar's own clock runs, so lives are never added twice, and refills whenever that clock
// does not run (no bar, a bar hidden in a level, a bar whose clock has not started).
class HeartClock final : public engine::ComponentOf<HeartClock> {
public:
    const char* TypeName() const override { return "HeartClock"; }
    static void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineId repeater_;
};

}  // namespace game
