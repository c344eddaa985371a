#pragma once
// The season purchases' test world: the store world (scripted purchasing service, the purchasing
// wrapper, the network up) with a running season the player can see (level 13, intro seen), the game
// clock on a fixed day and a short track. Helpers open the season pass as the map does and count the
// popups of a kind that are open.
#include <chrono>
#include <string>

#include "engine/purchasing/ScriptedStore.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/services/MaxController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/game/store/StoreTestKit.h"

namespace seasonbuytest {

inline constexpr int kSeason = 9;

class SeasonPurchaseTest : public storetest::StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        game::MaxController::Reset();
        game::TimeUtils::SyncServerTime(servertest::At("2026/12/28 12:00:00"));
        game::GameSetting::LevelUnlock_SSP = 13;
        game::GameSetting::Open_SSP = 1;
        model().GetDataWorldmap(1).Level(20);
        model().iap.SetInt(game::SeasonPassManager::kKeyID, kSeason);
        model().iap.SetString(game::SeasonPassManager::kKeyTimeStart, "2026/12/27 00:00:00");
        EndIn(std::chrono::hours(50));
        game::SeasonPassManager::ShowSeasonPass = true;
        game::SeasonPassManager::canAutoShow = game::SeasonPassManager::canPlayAnim = false;
        model().seasonPass.SetShowIntro(kSeason, 1);
        Track(20);
        game::SeasonPassData& season = config().tableSeasonPass.datas.front();
        season.MaxRankFree = 20;
        season.MaxRankGold = 20;
        season.UnlockBonusPoint = 86400;
        config().tableLevelUnlockFeature.Level_unlock_IAP_SSP = 13;
    }
    void TearDown() override {
        StoreTest::TearDown();
        game::MaxController::Reset();
        game::TimeUtils::ResetSync();
        game::SeasonPassManager::ShowSeasonPass = false;
    }
    static game::GameConfigManager& config() { return *game::GameConfigManager::Instance(); }
    // The season ends `left` whole seconds after the next second starts (the stored time has none finer).
    void EndIn(std::chrono::seconds left) {
        const auto next = std::chrono::ceil<std::chrono::seconds>(game::TimeUtils::GetStableServerTime());
        model().iap.SetString(game::SeasonPassManager::kKeyTime,
                              game::DateTimeUtils::ToStringFormatExact(next + left));
    }
    // `rows` rows of 100 points each, paying 10 coins free and 1 gem gold.
    static void Track(int rows) {
        auto& data = config().tableSSPReward.datas;
        data.clear();
        for (int i = 0; i < rows; ++i) {
            game::SSPRewardData row;
            row.Level = i + 1;
            row.Point = 100;
            row.FreeRewards = {{1, 10, 0, 0}};
            row.GoldRewards = {{2, 1, 0, 0}};
            data.push_back(row);
        }
    }
    game::SSPRecord Record() { return model().seasonPass.GetSSPData(kSeason); }
    // The pass opened as the map's button does, its closing counted.
    game::SeasonPassController* OpenPass() {
        opener().InitUISeasonPass(nullptr, {}, nullptr, [this] { ++passClosed; });
        Frame();
        return game::SeasonPassController::Instance();
    }
    template <class T>
    int OpenOf() const {
        int n = 0;
        for (const auto& entry : const_cast<SeasonPurchaseTest*>(this)->opener().lstPopupShow)
            if (entry && entry->GetComponent<T>() && entry->activeInHierarchy()) ++n;
        return n;
    }
    int passClosed = 0;
};

}  // namespace seasonbuytest
