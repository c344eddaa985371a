#pragma once
// Least form of the racing event's score keeping: the id of the racing event now running (0 for none),
// whether the player joined it, and its score, which the hospital's actions raise. Static; main thread.
#include <optional>
#include <string>

namespace game {

class EventRacingManager {
public:
    static inline int runningEventId = 0;
    static inline bool joined = false;
    static inline int score = 0;

    // Least form: a race can be played exactly while one runs.
    static bool CanPlayEvent() { return runningEventId != 0; }
    // Least form: no race schedule or ranking comes from a server yet, so no showing window is open, the
    // player has no ranking row and no reward can be claimed.
    static bool CanShowEventPopup() { return false; }
    static inline std::optional<int> _itemRanking;  // the player's rank
    static inline bool ClaimBoxRankTop = false;
    static bool CanClaimGift() { return false; }

    // Adds to the score and tells the event bus (UpdateUIScoreEventRacing) when event `idevent` runs
    // and was joined; nothing otherwise.
    static void AddScore(int idevent, int scoreAdd);
    // Least form: no server, so the pending score is counted as sent and cleared.
    static void PushScore() {
        pushedScore += score;
        score = 0;
    }
    static inline int pushedScore = 0;

    // Least forms of the schedule calls made at login: GetData and CheckReward post their requests and
    // leave the replies unread; no event is ever claimable yet.
    static void GetData();
    static int ID() { return runningEventId; }
    static int ScoreERCurrent() { return score; }
    static void CheckReward(bool isShowReward);
    // The event data was loaded; cleared after every save choice so it is read again.
    static inline bool isLoadEventDone = false;
    // Least form of the race's record: joined as 1, the race kind is the running event's id, and
    // without a schedule there is no end time to count to (-1).
    static int JoinEvent() { return joined ? 1 : 0; }
    static int IDEvent() { return runningEventId; }
    static inline std::string TimeEnd;
    static int CountTime(const std::string& time) { return -1; }
};

}  // namespace game
