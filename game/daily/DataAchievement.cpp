/*
 * Keeps the achievement records in a map parsed from the preference text on first use and dropped
 * whenever the base maps are reloaded. Each changing call copies a record, edits the copy and
 * passes it to Put, which updates the map, the entry and the change log together. Score changes
 * then hand the stored record to the achievement manager's announcement test; level and recomment
 * changes skip it.
 */
#include "game/daily/DataAchievement.h"

#include "game/core/GameSetting.h"
#include "game/daily/AchievementManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {
namespace {

// Achievements of the levels won in hospitals 1 to 7.
constexpr int kWorldAchievements[] = {13, 14, 15, 27, 28, 29, 30};

}  // namespace

void DataAchievement::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                   std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    // Dropping the map makes the next Records() call parse the preference text again, so nothing
    // from before the load is served.
    records_.reset();
}

OrderedDict<ModelAchievementData>& DataAchievement::Records() {
    if (!records_) {
        records_.emplace();
        std::string text = DataUtils::GetString(kRecordsKey, "");
        bool readable = true;
        if (!text.empty()) {
            std::string error;
            auto parsed = RecordJson::ParseMap<ModelAchievementData>(text, &error);
            if (parsed) {
                records_ = std::move(*parsed);
            } else {
                readable = false;
                DataUtils::LogException(*this, "cannot read \"achievement\": " + error);
            }
        }
        // Runs after a failed parse too, with an empty map and readable false, so the entry learns
        // the outcome either way.
        entry_.Read(kRecordsKey, readable, *records_,
                    [](const ModelAchievementData& r) { return r.ToObject(); });
    }
    return *records_;
}

ModelAchievementData DataAchievement::GetAchievementData(int id) {
    // A missing id gives zeros without storing them, so a first AddScore(5, 2) starts from 0 and
    // stores 2.
    if (const auto* record = Records().Find(std::to_string(id))) return *record;
    return ModelAchievementData{id, 0, 0, 0};
}

void DataAchievement::AddChangedData(const ModelAchievementData& record) {
    DataSyncUtils::AddChangedKey(kRecordsKey, std::to_string(record.ID), record.ToObject());
}

std::string DataAchievement::AchievementDataToJson() { return RecordJson::MapToText(Records()); }

void DataAchievement::Put(const ModelAchievementData& record) {
    const std::string key = std::to_string(record.ID);
    Records().Set(key, record);
    engine::OrderedJson json = record.ToObject();
    entry_.Write(kRecordsKey, key, json);
    // This call moves the JSON away, so the entry's write has to come first.
    DataSyncUtils::AddChangedKey(kRecordsKey, key, std::move(json));
}

void DataAchievement::AddScore(int id, int score) {
    ModelAchievementData record = GetAchievementData(id);
    record.Score += score;
    Put(record);
    AchievementManager::CheckShowNoti(record);
}

void DataAchievement::SetScore(int id, int score) {
    ModelAchievementData record = GetAchievementData(id);
    record.Score = score;
    Put(record);
    AchievementManager::CheckShowNoti(record);
}

void DataAchievement::SetRecomment(int id, int value) {
    ModelAchievementData record = GetAchievementData(id);
    record.RecommentState = value;
    Put(record);
}

void DataAchievement::AddLevel(int id) {
    ModelAchievementData record = GetAchievementData(id);
    ++record.Level;
    Put(record);
}

void DataAchievement::SetLevel(int id, int level) {
    ModelAchievementData record = GetAchievementData(id);
    record.Level = level;
    Put(record);
}

void DataAchievement::SetData(const ModelAchievementData& record) { Put(record); }

void DataAchievement::SaveAchievementState(const ModelAchievementData& record) { Put(record); }

void DataAchievement::DoNotLetTheNusreStop(int n) {
    if (n > GetAchievementData(kNurseNoStopAchievement).Score) SetScore(kNurseNoStopAchievement, n);
}

void DataAchievement::CompleteLevelsInWorld(int n) {
    const int hospital = GameSetting::IDHospital();
    if (hospital < 1 || hospital > 7) return;
    // Hospital 4 reads index 3, achievement 27; the range test above keeps the index inside the
    // seven entries.
    AddScore(kWorldAchievements[hospital - 1], n);
}

}  // namespace game
