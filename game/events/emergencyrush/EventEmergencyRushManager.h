#pragma once
// The emergency rush's rules: the schedule the server sends, the half-open play window on the game
// clock, the joins, the run score of won rush levels and its push, both boards ranked by score, the
// claim request and the answers of the map's button, badge and arrival chain. Static; the values live
// in the store DataEmergencyRush (the record of the current event id), the run's state here. Main
// thread only; replies arrive as callbacks there.
#include <functional>
#include <string>
#include <vector>

#include "game/events/emergencyrush/EmergencyRushRecords.h"
#include "game/events/emergencyrush/TableEventEmergencyRushReward.h"

namespace game {

class APIResultBase;
class DataEmergencyRush;

class EventEmergencyRushManager {
public:
    using Action = std::function<void()>;

    // Run state, empty at every start.
    static inline bool isLoadEventDone = false;
    static inline int status = 0;
    static inline std::vector<DataItemLeaderBoardTotal> ListItemLeaderBoardTotal;
    static inline std::vector<DataItemLeaderBoardBest> ListItemLeaderBoardBest;
    static inline int score = 0;
    static void ResetRun();

    // The schedule's values.
    static int ID();
    static int IDEvent();
    static std::string TimeStart();
    static std::string TimeEnd();
    // The current event's record fields; every setter saves and logs the record.
    static int TotalScore();
    static void TotalScore(int v);
    static int BestScore();
    static void BestScore(int v);
    static int ScoreNeedPush();
    static void ScoreNeedPush(int v);
    static int JoinEvent();
    static void JoinEvent(int v);
    static int JoinEventLeaderBoard();
    static void JoinEventLeaderBoard(int v);
    static int ClaimDone();
    static void ClaimDone(int v);
    static int RankBestScore();
    static void RankBestScore(int v);
    static int RankTotalScore();
    static void RankTotalScore(int v);
    static int ClaimRewardBest();
    static void ClaimRewardBest(int v);
    static int ClaimRewardTotal();
    static void ClaimRewardTotal(int v);

    // --- Schedule ---
    static void GetData();
    // The reply of "event_emergency_get_current"; one of another shape is logged and stores nothing.
    static void OnScheduleReply(const APIResultBase& reply);

    // --- Window and the map's answers ---
    static bool CheckTimeToTime(const std::string& timeStart, const std::string& timeEnd);
    static bool CanShowEvent();
    static bool CanShowButton();
    static bool CanClaimGift();
    static bool CanShowNoti();
    // Whole seconds from the game clock to `time` (negative once passed); -1 when unset or unreadable.
    static int CountTime(const std::string& time);
    static bool CanAutoShowPopupEmergencyRushManager() { return false; }

    // --- Joins and scores ---
    static void JoinGroupLoadMap();
    static void JoinGroup(bool showNoticeWarning, Action action);
    static void AddScore(int scoreAdd);
    // Runs not yet accepted by the server wait in ScoreNeedPush, each counted once.
    static void PushScore(Action action);

    // --- Boards ---
    static void GetLeaderBoardTotal(int id, Action action);
    static void GetLeaderBoardBest(int id, Action action);
    static void SetRank();
    static void SetEventNoInterNet(Action action);
    static void SetRankNoInterNet() { SetEventNoInterNet(nullptr); }
    static void CheckShowEventTotal(Action action, int type);
    static void CheckShowEventBest(Action action, int type);
    static void InitWarning(int type);
    // The 1-based place of the player on a board (0 when absent).
    static int OwnPlace(const std::vector<DataItemLeaderBoardTotal>& board);
    static int OwnPlace(const std::vector<DataItemLeaderBoardBest>& board);

    // --- Claims and rewards ---
    static void CheckReward();
    static void GetDataClaim();
    // The reward row of a rank: 0 for 1, 1 for 2-3, 2 for 4-10, 3 for 11-50, 4 beyond; -1 for 0.
    static int RankTier(int rank);
    static const std::vector<EventEmergencyRushRewardData>& GetRewardDataBest();
    static const std::vector<EventEmergencyRushRewardData>& GetRewardDataTotal();

    // The popup's turn after the best board (home page or claims), set while the popup lives.
    static inline Action onBestBoard;

private:
    static DataEmergencyRush* Store();
    static ModelEventEmergencyRush Record();
    static void Change(int ModelEventEmergencyRush::*field, int v);
};

}  // namespace game
