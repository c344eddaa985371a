#pragma once
// Least form of the achievement store (prefix "achievement"): its records live as one JSON object
// {"<ID>": record} in the preference entry "achievement", and each change is logged under that
// category as the whole record. Only the played-time achievement is fed here until the achievements
// subsystem arrives. Owned by the data model; main thread only.
#include <optional>
#include <string>

#include "game/daily/ModelAchievementData.h"
#include "game/data/DataManagerBase.h"

namespace game {

class DataAchievement : public DataManagerBase {
public:
    static constexpr const char* kRecordsKey = "achievement";
    static constexpr int kPlayTimeAchievement = 20;

    std::string StorageKeyPrefix() const override { return "achievement"; }
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    ModelAchievementData GetData(int id);
    void AddScore(int id, int score);
    // One more `score` seconds of play for the played-time achievement.
    void PlayForXHour(int score) { AddScore(kPlayTimeAchievement, score); }
    // One more walk of the nurse (achievement 3).
    void TheNurseWalk(int score) { AddScore(3, score); }

private:
    OrderedDict<ModelAchievementData>& Records();

    std::optional<OrderedDict<ModelAchievementData>> records_;
};

}  // namespace game
