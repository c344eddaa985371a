#include "game/map/HeartController.h"

#include <chrono>
#include <ctime>
#include <string>

#include "game/core/GameConfigManager.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

bool HeartController::IsMaxHeartKnown() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->IsLoaded();
}

int HeartController::GetMaxHeart() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return 0;
    DataModel* model = DataManager::GetDataModel();
    bool goldPass =
        model && model->iap.GetInt(std::to_string(SeasonPassManager::ID()) + "GoldPass_purchased", 0) == 1;
    return goldPass ? config->tableGameConfig.MaxHeartSSP : config->tableGameConfig.MaxHeart;
}

namespace {

// The device's wall clock in its own time zone, as the lives' unlimited period is kept.
DateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::floor<std::chrono::milliseconds>(now) + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

void HeartController::AddHeart(int number, bool raiseEvents) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // Before the configuration is read the maximum is unknown: nothing to cap at yet.
    const int max = GetMaxHeart();
    if (IsMaxHeartKnown() && model->currency.CurrentHeart() + number >= max)
        model->currency.SetHeart(max, raiseEvents);
    else
        model->currency.AddHeart(number, raiseEvents);
}

void HeartController::AddTimeSecondsInfinity(int seconds, bool raiseEvents) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    const DateTime now = LocalNow();
    DateTime end;
    const std::string stored = model->currency.GetString(kKeyTimeInfinity, "");
    const bool parsed = DateTimeUtils::TryParseExactFormat(stored, end);
    const DateTime from = parsed && end - now >= std::chrono::seconds(1) ? end : now;
    const DateTime newEnd = from + std::chrono::seconds(seconds);
    model->currency.SetString(kKeyTimeInfinity, DateTimeUtils::ToStringFormatExact(newEnd));
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::INFINITY_HEART);
}

int HeartController::TimeSecondsInfinityBackup() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.GetInt(kKeyTimeInfinityBackup, 0) : 0;
}

void HeartController::TimeSecondsInfinityBackup(int seconds) {
    DataModel* model = DataManager::GetDataModel();
    if (model) model->currency.SetInt(kKeyTimeInfinityBackup, seconds);
}

}  // namespace game
