#pragma once
// Least form of the racing event's score keeping: the id of the racing event now running (0 for none),
// whether the player joined it, and its score, which the hospital's actions raise. Static; main thread.
#include <string>

namespace game {

class EventRacingManager {
public:
    static inline int runningEventId = 0;
    static inline bool joined = false;
    static inline int score = 0;

    // Least form: a race can be played exactly while one runs.
    static bool CanPlayEvent() { return runningEventId != 0; }

    // Adds to the score and tells the event bus (UpdateUIScoreEventRacing) when event `idevent` runs
    // and was joined; nothing otherwise.
    static void AddScore(int idevent, int scoreAdd);
    // Least form: no server, so the pending score is counted as sent and cleared.
    static void PushScore() {
        pushedScore += score;
        score = 0;
    }
    static inline int pushedScore = 0;

    // Least form of the race's record: joined as 1, the race kind is the running event's id, and
    // without a schedule there is no end time to count to (-1).
    static int JoinEvent() { return joined ? 1 : 0; }
    static int IDEvent() { return runningEventId; }
    static inline std::string TimeEnd;
    static int CountTime(const std::string& time) { return -1; }
};

}  // namespace game
