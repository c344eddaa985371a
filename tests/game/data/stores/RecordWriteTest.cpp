// A record write rewrites only its own member of the stored text, yet the entry must stay byte for byte
// what a serialisation of the whole map writes, whatever order the writes come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTestKit.h"
#include "game/daily/DataAchievement.h"
#include "game/daily/ModelAchievementData.h"
#include "game/data/RecordJson.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::ModelAchievementData;
using game::ModelDecorateData;
using game::OrderedDict;
using game::RecordJson;

using RecordWriteTest = StoreTest;

// A saved entry as an old save may hold it: ids out of order, numbers written as texts, spaces, and
// a null member that the reader skips.
constexpr const char* kSavedDecorations =
    R"({ "12": {"id": 12, "Unlock": "1", "ShowOption": 0, "IDOption": 3},)"
    R"( "3": {"id": 3, "Unlock": 1, "ShowOption": 1, "IDOption": 0}, "40": null,)"
    R"( "7": {"id": 7, "Unlock": 0, "ShowOption": 0, "IDOption": 0} })";

// Each step: a record written, then the entry compared with the whole map written at once.
const std::vector<ModelDecorateData> kDecorationWrites = {
    {3, 1, 0, 2},   // a middle member changes
    {25, 1, 1, 0},  // a new member goes last
    {12, 0, 0, 0},  // the first member changes
    {25, 1, 0, 4},  // the member just added changes
    {7, 1, 1, 1},
};

TEST_F(RecordWriteTest, DecorationWritesKeepTheEntryAsTheWholeMapWritesIt) {
    for (const bool reloadBetween : {false, true}) {
        SCOPED_TRACE(reloadBetween ? "records reloaded between writes" : "one loaded map");
        Prefs::SetString("decorate_hospital3", kSavedDecorations);
        game::DataDecorateSync& deco = manager().GetDataHospital(3).dataDecorate;
        deco.ReloadRecords();
        auto expected = RecordJson::ParseMap<ModelDecorateData>(kSavedDecorations, nullptr);
        ASSERT_TRUE(expected);
        for (std::size_t i = 0; i < kDecorationWrites.size(); ++i) {
            const ModelDecorateData& record = kDecorationWrites[i];
            expected->Set(std::to_string(record.id), record);
            if (i % 2)
                deco.SaveDecorateData(record);
            else
                deco.SetData(record);
            EXPECT_EQ(Prefs::GetString("decorate_hospital3"), RecordJson::MapToText(*expected))
                << "write " << i;
            if (reloadBetween) deco.ReloadRecords();
        }
        EXPECT_EQ(deco.LoadDecorateData(), *expected);
    }
}

TEST_F(RecordWriteTest, AchievementScoresKeepTheEntryAsTheWholeMapWritesIt) {
    const std::string saved =
        R"({"20":{"ID":20,"Score":"5","Level":1,"RecommentState":0},"4":{"ID":4,"Score":9}})";
    Prefs::SetString("achievement", saved);
    game::DataAchievement& achievements = model().achievement;
    achievements.LoadAllDatas();
    auto expected = RecordJson::ParseMap<ModelAchievementData>(saved, nullptr);
    ASSERT_TRUE(expected);
    const std::vector<std::pair<int, int>> scores = {{4, 1}, {20, 3}, {1, 2}, {4, 10}, {1, 1}};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const auto [id, score] = scores[i];
        ModelAchievementData record = expected->Find(std::to_string(id)) ? *expected->Find(std::to_string(id))
                                                                         : ModelAchievementData{id, 0, 0, 0};
        record.Score += score;
        expected->Set(std::to_string(id), record);
        achievements.AddScore(id, score);
        EXPECT_EQ(Prefs::GetString("achievement"), RecordJson::MapToText(*expected)) << "score " << i;
        if (i == 2) achievements.LoadAllDatas();  // the store reloaded from its entry mid-way
    }
    EXPECT_EQ(achievements.GetAchievementData(4).Score, 20);
}

}  // namespace
