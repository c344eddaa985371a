#pragma once
// The racing event's rules: the schedule the server sends, the half-open windows on the game clock
// (closed below the feature's level), the join, the points of one level gathered in `score` and pushed
// as increments after a win, the live board (ranked by score) and the final board (server order), the
// claim of the final-rank box and the milestone and box tables. Static; the schedule and the current
// event's record live in the store DataEventRacing, the run's state here. Main thread only; replies
// arrive as callbacks there.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/events/racing/RacingRecords.h"
#include "game/events/racing/TableEventRacingGoal.h"
#include "game/events/racing/TableEventRacingReward.h"

namespace game {

class APIResultBase;
class DataEventRacing;

class EventRacingManager {
public:
    using Action = std::function<void()>;

    // Run state, empty at every start.
    static inline bool isLoadEventDone = false;
    static inline bool isCanClaimReward = false;
    static inline bool GetRankFinal = false;
    static inline int RankFinal = 1;
    static inline std::vector<DataItemLeaderBoard> ListItemLeaderBoard;
    static inline std::optional<ItemRanking> _itemRanking;
    static inline int score = 0;
    // A claim from the popup waits for its reply; a second press meanwhile sends nothing.
    static inline bool claimInFlight = false;
    static void ResetRun();

    // The schedule's values.
    static int ID();
    static int IDEvent();
    static std::string TimeStart();
    static std::string TimeEnd();
    static std::string TimeShowFrom();
    static std::string TimeShowTo();
    // The current event's record fields; every setter saves and logs the record.
    static int ScoreERCurrent();
    static void ScoreERCurrent(int v);
    static int ERScoreNeedPush();
    static void ERScoreNeedPush(int v);
    static int JoinEvent();
    static void JoinEvent(int v);
    static int FirstTimeShowIntro();
    static void FirstTimeShowIntro(int v);
    static int ClaimBoxRankTop();
    static void ClaimBoxRankTop(int v);
    static int ScoreOld();
    static void ScoreOld(int v);
    static int JoinEventLeaderBoard();
    static void JoinEventLeaderBoard(int v);
    static int ClaimState();
    static void ClaimState(int v);

    // --- Schedule ---
    static void GetData();
    // The reply of "event_racing_get_current": taken when its kind has a goal row and its show window
    // has begun on the server clock; one of another shape is logged and stores nothing.
    static void OnScheduleReply(const APIResultBase& reply);

    // --- Windows ---
    static bool CheckTimeToTime(const std::string& timeStart, const std::string& timeEnd);
    static bool CanShowButton();
    static bool CanShowEventPopup();
    static bool CanPlayEvent();
    static bool CheckNonePoint();
    static bool CanClaimGift();
    // Whole seconds from the game clock to `time` (negative once passed); -1 when unset or unreadable.
    static int CountTime(const std::string& time);

    // --- Joins and points ---
    static void JoinGroup(bool showNoticeWarning, Action action);
    static void AddScore(int idevent, int scoreAdd);
    static void PushScore();

    // --- Boards ---
    static void GetLeaderBoard(int id, Action action);
    static void GetLeaderBoardFinal(int id, Action action);
    static void CheckShowEvent(Action action, int type);
    static void SetEventNoInterNet(Action action);
    static void SetRankNoInterNet() { SetEventNoInterNet(nullptr); }
    static void SetRankNonePoint();
    static void GetRankButton();
    static void SetRank();
    static void InitWarning(int type);

    // --- Claims and tables ---
    static void CheckReward(bool isShowReward);
    static void ClaimReaward();
    // The goal row of the stored kind (nullptr without one).
    static const EventRacingGoalData* GetGoalData();
    // The goal row of `kind` (nullptr without one).
    static const EventRacingGoalData* GoalOf(int kind);
    static const std::vector<EventRacingRewardData>& GetRewardMilestonesData();
    static const std::vector<EventRacingRewardData>& GetRewardTopBoxData();

private:
    static DataEventRacing* Store();
    static ModelEventRacingData Record();
    static void Change(int ModelEventRacingData::*field, int v);
};

}  // namespace game
