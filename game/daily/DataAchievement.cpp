#include "game/daily/DataAchievement.h"

#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {

void DataAchievement::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                   std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    records_.reset();
    savedText_.Drop();
}

OrderedDict<ModelAchievementData>& DataAchievement::Records() {
    if (!records_) {
        records_.emplace();
        std::string text = DataUtils::GetString(kRecordsKey, "");
        if (!text.empty()) {
            std::string error;
            auto parsed = RecordJson::ParseMap<ModelAchievementData>(text, &error);
            if (parsed) {
                records_ = std::move(*parsed);
            } else {
                DataUtils::LogException(*this, "cannot read \"achievement\": " + error);
            }
        }
    }
    return *records_;
}

ModelAchievementData DataAchievement::GetData(int id) {
    if (const auto* record = Records().Find(std::to_string(id))) return *record;
    return ModelAchievementData{id, 0, 0, 0};
}

void DataAchievement::AddScore(int id, int score) {
    ModelAchievementData record = GetData(id);
    record.Score += score;
    const std::string key = std::to_string(id);
    Records().Set(key, record);
    if (savedText_.Built())
        savedText_.Put(key, record.ToObject());
    else
        savedText_.Build(Records(), [](const ModelAchievementData& r) { return r.ToObject(); });
    DataUtils::SetString(kRecordsKey, savedText_.Text());
    DataSyncUtils::AddChangedKey(kRecordsKey, std::to_string(id), record.ToObject());
}

}  // namespace game
