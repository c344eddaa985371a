#pragma once
// Least form of the achievement store (prefix "achievement"): its records live as one JSON object
// {"<ID>": record} in the preference entry "achievement", and each change is logged under that
// category as the whole record. Only the played-time achievement is fed here until the achievements
// subsystem arrives. Owned by the data model; main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/daily/ModelAchievementData.h"
#include "game/data/DataManagerBase.h"
#include "game/data/RecordMapText.h"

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
    // The hospital's achievements, each fed by one kind of action in a level.
    void TakeCareOfPatients(int n) { AddScore(1, n); }
    void TheNurseWalk(int n) { AddScore(3, n); }
    void HealPatients(int n) { AddScore(4, n); }
    void CompleteDiagnosticOrders(int n) { AddScore(5, n); }
    void SpendCoinOnUpgrade(int n) { AddScore(7, n); }  // coins spent on upgrades
    void PreventWeatherEffects(int n) { AddScore(8, n); }
    void LeaveAPatientAtDiagnostic(int n) { AddScore(9, n); }
    void TreatmentStartsInGreenPatientMeter(int n) { AddScore(17, n); }
    void StartAmbulanceTreatment(int n) { AddScore(25, n); }
    void UseFreezeOnTheLastPatient(int n) { AddScore(12, n); }
    void UsingBoostFastTravel(int n) { AddScore(22, n); }
    // The level-end achievements, kept by name until their records are known here.
    void DoNotLetTheNusreStop(int n) { Named("DoNotLetTheNusreStop", n); }
    void EarnCoins(int n) { Named("EarnCoins", n); }
    void CompleteLevelsInWorld(int n) { Named("CompleteLevelsInWorld", n); }
    void CompleteLevels(int n) { Named("CompleteLevels", n); }
    void FreezePatientAndWinLevel(int n) { Named("FreezePatientAndWinLevel", n); }
    void CompleteOrders(int n) { Named("CompleteOrders", n); }
    void CompleteAnOrderWithinASecond(int n) { Named("CompleteAnOrderWithinASecond", n); }
    void CollectKey(int n) { Named("CollectKey", n); }
    void CollectKeysInEndlessMode(int n) { Named("CollectKeysInEndlessMode", n); }
    void CompleteLevelWithoutLosingPatient(int n) { Named("CompleteLevelWithoutLosingPatient", n); }
    const std::vector<std::pair<std::string, int>>& NamedScores() const { return namedScores_; }

private:
    void Named(const char* name, int n) { namedScores_.emplace_back(name, n); }
    std::vector<std::pair<std::string, int>> namedScores_;
    OrderedDict<ModelAchievementData>& Records();

    std::optional<OrderedDict<ModelAchievementData>> records_;
    RecordMapText savedText_;   // the entry's text, member by member
};

}  // namespace game
