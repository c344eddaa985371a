#pragma once
// Shared fixture of the rules tests: an in-memory preference store, an empty change log and analytics
// record, the game clock at a fixed time, the booster and wardrobe rows the stores look up, the
// level-kind flags cleared and a live DataManager.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/support/FreshState.h"

namespace rulestest {

inline game::DateTime At(const std::string& text) {
    game::DateTime t;
    EXPECT_TRUE(game::DateTimeUtils::TryParseExactFormat(text, t)) << text;
    return t;
}

inline constexpr const char* kNow = "2024/03/10 12:00:00";

class RulesWorld : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        testsupport::ClearState();
        engine::Time::SetTimeScale(1);
        game::TimeUtils::ResetSync();
        game::ConnectDB::ResetTables();
        ClearLevelKind();
    }

    // A new player on a new device.
    void Fresh() {
        engine::World::Reset();
        engine::Time::SetTimeScale(1);
        engine::Prefs::UseMemory();
        game::DataSyncUtils::ClearSyncDatas();
        game::AnalyticsRecorder::Clear();
        game::TimeUtils::SyncServerTime(At(kNow));
        game::ConnectDB::ResetTables();
        FillTables();
        ClearLevelKind();
        game::GameSetting::IDWorldMap = 1;
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }

    static void ClearLevelKind() {
        game::GameSetting::IsEndLess = game::GameSetting::isMiniEndLess = game::GameSetting::isEmergencyRush =
            false;
    }

    // Boosters start at 0; wardrobe item 5 exists for every part.
    static void FillTables() {
        for (int row = 1; row <= 12; ++row) {
            game::BoostItemData item;
            item.ID = row;
            game::ConnectDB::dictBooster.Set(row, item);
        }
        game::TableMap<int, game::TableFashion> fashion;
        game::TableFashion row;
        row.ID = 5;
        row.Clan = 1;
        fashion.Set(5, row);
        game::ConnectDB::dictFashionHair = fashion;
        game::ConnectDB::dictFashionBody = fashion;
        game::ConnectDB::dictFashionShoer = fashion;
        game::ConnectDB::dictFashionAccessory = fashion;
    }

public:
    game::DataModel& model() { return data->Model(); }
    game::DataWorldmap& world(int id) { return data->GetDataWorldmap(id); }

    game::DataManager* data = nullptr;
};

}  // namespace rulestest
