#pragma once
// Fixture of the fashion-week tests: the server-client world with the built-in tables loaded, the game
// clock at a fixed day, the device's month fixed and the player past the month's unlock level of a
// fresh save. Helpers store a running week the way the schedule reply does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/core/TableClock.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/startup/DownloadBundleFashionWeek.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace fashiontest {

using servertest::At;

inline constexpr const char* kNow = "2026/12/28 12:00:00";
inline constexpr int kMonth = 12;

class FashionWorld : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        game::DataFashionWeek::ResetRun();
        game::DownloadBundleFashionWeek::dicNeedDown.Clear();
        game::TableClock::SetMonthOverride(kMonth);
        game::TimeUtils::SyncServerTime(At(kNow));
        game::GameSetting::IDHospital(1);
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        ASSERT_TRUE(config->IsLoaded()) << config->LoadError();
        data->GetDataWorldmap(1).Level(Month().LevelUnlock);
    }
    void TearDown() override {
        game::DataFashionWeek::ResetRun();
        game::DataFashionWeek::onRankUp = nullptr;
        game::DownloadBundleFashionWeek::dicNeedDown.Clear();
        game::TableClock::SetMonthOverride(std::nullopt);
        ServerWorld::TearDown();
    }

    game::DataModel& model() { return data->Model(); }
    game::DataFashionWeek& week() { return model().fashionWeek; }
    const game::FashionWeek& Month() { return *game::DataFashionWeek::MonthRow(); }

    // A week stored as the schedule stores it, allowed in this run.
    void RunningWeek(int id = 7, const std::string& from = "2026/12/27 00:00:00",
                     const std::string& to = "2027/01/03 00:00:00") {
        week().SetInt(game::DataFashionWeek::kKeyID, id);
        week().SetString(game::DataFashionWeek::kKeyTimefrom, from);
        week().SetString(game::DataFashionWeek::kKeyTime, to);
        week().SetInt(game::DataFashionWeek::kKeyIDFashionWeek, 1);
        game::DataFashionWeek::ShowFashinWeek = true;
    }

    // The track: one row per Point, each paying 10 coins.
    void Track(const std::vector<int>& points) {
        auto& rows = config->tableFashionWeekReward.datas;
        rows.clear();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            game::FashionWeekData row;
            row.Level = i + 1;
            row.Point = points[i];
            row.Id_reward = {1};
            row.Reward = {10};
            row.Rewards = {{1, 10, 0, 0}};
            rows.push_back(row);
        }
    }

    game::GameConfigManager* config = nullptr;
};

}  // namespace fashiontest
