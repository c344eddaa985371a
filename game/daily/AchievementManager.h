#pragma once
// The achievements' rules: the claim test of the map's dot, the order the achievement tab shows, the
// queue of achievements waiting for the toast (each level announced once, when first reached) and the
// claim's grant. Static; main thread only.
#include <vector>

#include "game/daily/ModelAchievementData.h"
#include "game/daily/TableAchievement.h"

namespace game {

class AchievementManager {
public:
    static inline std::vector<AchievementItemData> ListAchievement;
    static inline std::vector<int> listIDRecomment;

    // The table row of an id; null when the table has none.
    static const AchievementItemData* FindRow(int id);
    // The levels a row really has: MaxLevel, unless its threshold list is shorter.
    static int LevelCount(const AchievementItemData& row);

    static void SortListAchievement();
    static bool CanClaimAchievement();
    static void ClaimAchievementEvent(int id);
    static void CheckShowNoti(const ModelAchievementData& record);
    static void SetRecommendAchievement(const ModelAchievementData& record);
    static bool CanShowButton();
    // Claims the record's current level of the achievement: its gems, the level step, the happiness
    // task and the report. Nothing for a level that cannot be claimed.
    static void Claim(int id);
};

}  // namespace game
