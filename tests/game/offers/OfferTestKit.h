#pragma once
// The offers' test world: the store world (scripted purchasing service, the network up, the purchasing
// wrapper) with the game clock synchronised to a fixed server time, the player at a chosen level and
// hospital, and the offers' in-memory counters cleared.
#include <chrono>
#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/popups/UIRewardBox.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPRewardController.h"
#include "tests/game/offers/OfferStates.h"
#include "tests/game/store/StoreTestKit.h"

namespace offertest {

// A server time: a stored time text plus milliseconds.
inline game::DateTime At(const char* text, int millis = 0) {
    game::DateTime t;
    game::DateTimeUtils::TryParseExactFormat(text, t);
    return t + std::chrono::milliseconds(millis);
}

// A catalogue row: product, price, duration and rewards as (type, amount).
inline game::StoreItemData Pack(const std::string& name, const std::string& bundle, float price, int time,
                                std::vector<std::pair<int, int>> rewards, int id = 1, int sale = 50) {
    game::StoreItemData row;
    row.ID = id;
    row.Name = name;
    row.Bundle = bundle;
    row.Price = price;
    row.Time = time;
    row.Sale = sale;
    for (auto [type, amount] : rewards) {
        row.ListRewardID.push_back(type);
        row.ListReward.push_back(amount);
        row.Rewards.push_back(game::GameRewardItem::CreateNew(type, amount, 0));
    }
    return row;
}

// Claims the reward popup, then the first-purchase box when one follows, until neither is up; `wait`
// steps the fixture's frames for that many seconds.
template <class Wait>
void ClaimRewards(Wait wait) {
    for (int i = 0; i < 40 && (game::IAPRewardController::Instance() || game::UIRewardBox::Instance()); ++i) {
        wait(1.1f);
        if (auto* reward = game::IAPRewardController::Instance();
            reward && reward->btnClaim->gameObject()->activeSelf())
            reward->btnClaim->Press();
        if (auto* box = game::UIRewardBox::Instance(); box && box->btnClaim->gameObject()->activeSelf())
            box->btnClaim->Press();
    }
    wait(2);
}

constexpr int kCoin = static_cast<int>(game::REWARD_TYPE::COIN);
constexpr int kGem = static_cast<int>(game::REWARD_TYPE::GEM);
constexpr int kRocket = static_cast<int>(game::REWARD_TYPE::ROCKET);

class OfferTest : public storetest::StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        ResetCounters();
        game::TimeUtils::SyncServerTime(At("2026/03/01 10:00:00"));
        game::GameSetting::IDHospital(1);
        SetLevel(30);
    }
    void TearDown() override {
        StoreTest::TearDown();
        ResetCounters();
        game::TimeUtils::ResetSync();
    }
    static void ResetCounters() {
        game::GameSetting::streakLoseDontGiveUp1 = game::GameSetting::streakLoseDontGiveUp2 = 0;
        game::GameSetting::LevelStreakLose = game::GameSetting::streakLoseNeverGiveUp = 0;
        game::GameSetting::countAdsInter = 0;
        game::GameSetting::_typeUser = static_cast<game::TYPE_USER>(0);
        game::DontGiveUpManager::typeLose = 0;
    }
    // Lets `seconds` of game and real time pass in a few large frames.
    static void Pass(float seconds) {
        for (int i = 0; i < 10; ++i) Frame(seconds / 10);
    }
    static void SetLevel(int level) { game::DataManager::GetDataModel()->GetDataWorldmap(1).Level(level); }
    game::TableStore& catalogue() { return Config().tableStore; }
    int Int(const char* key) { return model().iap.GetInt(key, 0); }
    std::string Text(const char* key) { return model().iap.GetString(key, ""); }
};

}  // namespace offertest
