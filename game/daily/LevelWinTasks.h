#pragma once
// What one won level brings to this subsystem's tasks: the achievements, the season-pass quests, the
// welcome-back scores and the happiness task. The win popup hands over the level's counts and this
// subsystem decides where each goes.
namespace game {

class DataModel;

struct LevelWinCounts {
    bool normal = false;   // a level of the hospital's own run
    bool endless = false;  // an endless level
    bool lostNoPatient = false;
    int maxMovingTime = 0;  // the level driver's longest nurse walk
    int coins = 0;          // what the win pays before any ad
    int keys = 0;
    int frozenPatients = 0;
    int servedOrders = 0;
    int ordersWithinASecond = 0;
    int treatedPatients = 0;
    int greenPlacements = 0;
    int cleanedBeds = 0;
    int stoppedWeather = 0;
    // The welcome-back counters, read before the level cleared them.
    int welcomeBackCleanedBeds = 0;
    int welcomeBackServedOrders = 0;
};

class LevelWinTasks {
public:
    static void Book(DataModel& model, const LevelWinCounts& counts);
};

}  // namespace game
