#pragma once
// Least form of the racing event's score keeping: the id of the racing event now running (0 for none),
// whether the player joined it, and its score, which the hospital's actions raise. Its map button's
// schedule (show window, announcement, intro seen, gift to claim, end and result times) is kept here
// for its server replies to set once they exist; nothing sets it yet. Static; main thread.
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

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

    // Adds to the score and tells the event bus (UpdateUIScoreEventRacing) when event `idevent` runs
    // and was joined; nothing otherwise.
    static void AddScore(int idevent, int scoreAdd);
    // Least form: no server, so the pending score is counted as sent and cleared.
    static void PushScore() {
        pushedScore += score;
        score = 0;
    }
    static inline int pushedScore = 0;

    static inline bool showWindow = false;
    static inline bool announcement = false;
    static inline int introSeen = 0;
    static inline bool giftToClaim = false;
    static inline bool hasLeaderboard = false;
    // The race's end and its result window's end, as stored time texts.
    static inline std::string TimeEnd, timeShowTo;
    static bool CanShowButton() { return showWindow; }
    // The event is announced but not yet playable.
    static bool CheckNonePoint() { return announcement; }
    static int FirstTimeShowIntro() { return introSeen; }
    static bool CanClaimGift() { return giftToClaim; }
    // Least forms of the schedule calls made at login: GetData and CheckReward post their requests and
    // leave the replies unread; no event is ever claimable yet.
    static void GetData();
    static int ID() { return runningEventId; }
    static int ScoreERCurrent() { return score; }
    static void CheckReward(bool isShowReward);
    // The event data was loaded; cleared after every save choice so it is read again.
    static inline bool isLoadEventDone = false;
    static int JoinEvent() { return joined ? 1 : 0; }
    static int IDEvent() { return runningEventId; }
    static const std::string& TimeShowTo() { return timeShowTo; }
    // Whole seconds from the game clock to `time` (stored time text); -1 when unset or unreadable.
    static int CountTime(const std::string& time) {
        DateTime end;
        if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
        const std::chrono::duration<double> left = end - TimeUtils::GetStableServerTime();
        return static_cast<int>(std::trunc(left.count()));
    }
};

}  // namespace game
