#pragma once
// Fixture of the season-pass, happiness and achievement tests: the server-client world (in-memory
// preferences, a live DataManager, a clean clock) with the built-in configuration tables loaded, the
// game clock set to a fixed day and the player at level 13 of a fresh save. Helpers store a running
// season the way the schedule reply does and give the tables small rows where a case needs them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/data/DataManager.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace dailytest {

using servertest::At;

inline constexpr const char* kNow = "2026/12/28 12:00:00";

class DailyWorld : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        game::TimeUtils::SyncServerTime(At(kNow));
        game::GameSetting::LevelUnlock_SSP = 13;
        game::GameSetting::Open_SSP = 1;
        game::GameSetting::Open_Event_Happines = 0;
        game::GameSetting::LevelUnlock_Event_Happines = 1;
        game::GameSetting::IDHospital(1);
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        ASSERT_TRUE(config->IsLoaded()) << config->LoadError();
        data->GetDataWorldmap(1).Level(13);
    }

    game::DataModel& model() { return data->Model(); }

    // The value logged as changed under category/key, or nullopt.
    static std::optional<engine::OrderedJson> LoggedChange(const std::string& category,
                                                           const std::string& key) {
        const auto* entry = game::DataSyncUtils::dictDataSync().Find(category);
        if (!entry || !entry->ch) return std::nullopt;
        const auto* v = entry->ch->Find(key);
        return v ? std::optional<engine::OrderedJson>(*v) : std::nullopt;
    }

    // The track: one row per Point, each paying 10 coins free and 1 gem gold.
    void Track(const std::vector<int>& points, int maxRankGold) {
        auto& rows = config->tableSSPReward.datas;
        rows.clear();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            game::SSPRewardData row;
            row.Level = i + 1;
            row.Point = points[i];
            row.FreeRewards = {{1, 10, 0, 0}};
            row.GoldRewards = {{2, 1, 0, 0}};
            rows.push_back(row);
        }
        config->tableSeasonPass.datas.front().MaxRankGold = maxRankGold;
    }

    // A season stored as the schedule stores it, running from yesterday to `end`, its intro seen.
    void RunningSeason(int id = 7, const std::string& end = "2027/01/20 00:00:00") {
        model().iap.SetInt(game::SeasonPassManager::kKeyID, id);
        model().iap.SetString(game::SeasonPassManager::kKeyTimeStart, "2026/12/27 00:00:00");
        model().iap.SetString(game::SeasonPassManager::kKeyTime, end);
        game::SeasonPassManager::ShowSeasonPass = true;
        model().seasonPass.SetShowIntro(id, 1);
    }

    game::GameConfigManager* config = nullptr;
};

}  // namespace dailytest
