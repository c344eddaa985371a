/*
 * Keeps lives and unlimited time as values in the currency store and works out the rest from the
 * clock when asked. Spending a life stamps a start time, and RefillFromStoredPeriod later turns
 * the seconds since that stamp into lives, then restamps or clears it. Unlimited time is stored as
 * an end; while at least a second of it is left, lives are neither spent nor refilled. An empty
 * string means that no period runs. HeartClock drives the refill once a second, unless the top bar
 * runs its own clock.
 */
#include "game/map/HeartController.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/TopbarMapController.h"

namespace game {

namespace {

// Null when there is no data model; callers then return zero or an empty string, or do nothing.
DataCurrency* Currency() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->currency : nullptr;
}

DateTime StoredTime(const std::string& text) {
    DateTime time;
    DateTimeUtils::TryParseExactFormat(text, time);  // unreadable text reads as the earliest date
    return time;
}

void RaiseHeart() { DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART); }

}  // namespace

DateTime HeartController::LocalNow() {
    if (localClock_) return localClock_();
    // The zone offset is added to the UTC instant, so the result reads as wall-clock time: 10:00
    // UTC at an offset of 25200 seconds becomes 17:00. Compare it only with times made the same
    // way.
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::floor<std::chrono::milliseconds>(now) + std::chrono::seconds(local.tm_gmtoff);
}

int HeartController::WholeSeconds(DateTime from, DateTime to) {
    const long long s = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
    // A gap beyond 2147483647 seconds, about 68 years, would not fit the cast below.
    if (s > INT_MAX) return INT_MAX;
    if (s < INT_MIN) return INT_MIN;
    return static_cast<int>(s);
}

bool HeartController::IsMaxHeartKnown() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && config->IsLoaded();
}

int HeartController::GetMaxHeart() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // With a maximum of zero even an empty count passes for full, which is why AddHeart asks
    // IsMaxHeartKnown before it caps.
    if (!config) return 0;
    DataModel* model = DataManager::GetDataModel();
    // The season number is part of the key, so season 7 looks for "7GoldPass_purchased" and a pass
    // bought in another season does not raise the maximum.
    const bool goldPass =
        model && model->iap.GetInt(std::to_string(SeasonPassManager::ID()) + "GoldPass_purchased", 0) == 1;
    return goldPass ? config->tableGameConfig.MaxHeartSSP : config->tableGameConfig.MaxHeart;
}

int HeartController::GetRestoreTime() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const int restore = config ? config->tableGameConfig.RestoreTime : 1;
    // RefillFromStoredPeriod divides by this value, so it must not be zero.
    return restore < 1 ? 1 : restore;
}

int HeartController::GetCurrentHeart() {
    DataCurrency* currency = Currency();
    return currency ? currency->CurrentHeart() : 0;
}

bool HeartController::CheckMaxHeart() { return GetCurrentHeart() >= GetMaxHeart(); }

void HeartController::AddHeart(int count, bool raiseEvents) {
    DataCurrency* currency = Currency();
    if (!currency) return;
    // Before the configuration is read the maximum is unknown: nothing to cap at yet.
    const int max = GetMaxHeart();
    // Summed in 64 bits because a long absence can give a count near the int limit. With a maximum
    // of 5, having 4 and adding 3 makes 7, so 5 is stored.
    if (IsMaxHeartKnown() && static_cast<long long>(currency->CurrentHeart()) + count >= max)
        currency->SetHeart(max, raiseEvents);
    else
        currency->AddHeart(count, raiseEvents);
    if (raiseEvents) RaiseHeart();
}

void HeartController::MinusHeart(bool raiseEvents) {
    DataCurrency* currency = Currency();
    if (!currency || GetTotalTimeRemainInfinity() > 0) return;
    // Done before the life is taken, and without effect if a period already runs, so losing a
    // second life does not restart the wait for the first.
    SetTimeHeart();
    if (currency->CurrentHeart() >= 1) currency->MinusHeart(1, true);
    if (raiseEvents) RaiseHeart();
}

void HeartController::SetNumHeart(int count) {
    DataCurrency* currency = Currency();
    if (!currency) return;
    const int max = GetMaxHeart();
    // Below the maximum a refill period has to run. At or above it the count is cut to the
    // maximum, and an old stamp is left for RefillFromStoredPeriod to clear.
    if (count < max) {
        SetTimeHeart();
        currency->SetHeart(count, true);
    } else {
        currency->SetHeart(max, true);
    }
}

std::string HeartController::GetTimeHeart() {
    DataCurrency* currency = Currency();
    return currency ? currency->GetString(kKeyTimeHeart, "") : "";
}

bool HeartController::CheckHasTimeHeart() { return !GetTimeHeart().empty(); }

void HeartController::SetTimeHeart() {
    DataCurrency* currency = Currency();
    if (!currency || CheckHasTimeHeart()) return;
    currency->SetString(kKeyTimeHeart, DateTimeUtils::ToStringFormatExact(LocalNow()));
}

void HeartController::DeleteKeyCountTime() {
    DataCurrency* currency = Currency();
    // The value is emptied, not removed, since CheckHasTimeHeart treats empty as no period; the
    // key test avoids creating an entry just to blank it.
    if (currency && currency->HasKey(kKeyTimeHeart)) currency->SetString(kKeyTimeHeart, "");
}

void HeartController::OnCountTimeHeart(engine::Text* text, int seconds) {
    if (text) text->SetText(GameUtils::GetTimeStringUIMap(seconds));
}

int HeartController::GetTotalTimeRemainInfinity() {
    DataCurrency* currency = Currency();
    if (!currency) return 0;
    const std::string end = currency->GetString(kKeyTimeInfinity, "");
    if (end.empty()) return 0;
    const DateTime now = LocalNow();
    const DateTime stop = StoredTime(end);
    // Truncation makes this zero during the last fraction of a second, although the end is still
    // stored.
    if (stop >= now) return WholeSeconds(now, stop);
    // A passed end is wiped, so later calls stop at the empty check.
    currency->SetString(kKeyTimeInfinity, "");
    return 0;
}

bool HeartController::CheckHasTimeInfinity() { return GetTotalTimeRemainInfinity() > 0; }

void HeartController::AddTimeSecondsInfinity(int seconds, bool raiseEvents) {
    DataCurrency* currency = Currency();
    if (!currency) return;
    const DateTime now = LocalNow();
    const std::string stored = currency->GetString(kKeyTimeInfinity, "");
    DateTime end;
    const bool parsed = !stored.empty() && DateTimeUtils::TryParseExactFormat(stored, end);
    // With 600 seconds left, adding 300 ends 900 seconds from now. With an end that has passed or
    // cannot be read, it ends 300 seconds from now.
    const DateTime from = parsed && end - now >= std::chrono::seconds(1) ? end : now;
    currency->SetString(kKeyTimeInfinity,
                        DateTimeUtils::ToStringFormatExact(from + std::chrono::seconds(seconds)));
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::INFINITY_HEART);
}

void HeartController::SetTimeInfinity(int seconds) {
    const int remaining = GetTotalTimeRemainInfinity();
    // Taking off the whole seconds left brings the end to within a second of now, so the next call
    // counts from now. With 600 left and 300 asked for, the result is 300, not 900.
    if (remaining > 0) AddTimeSecondsInfinity(-remaining, true);
    AddTimeSecondsInfinity(seconds, true);
}

void HeartController::DeleteKeyCountInfinity() {
    if (DataCurrency* currency = Currency()) currency->SetString(kKeyTimeInfinity, "");
}

int HeartController::TimeSecondsInfinityBackup() {
    DataCurrency* currency = Currency();
    // A plain number of seconds, not an end time, so it does not run down as the clock advances.
    return currency ? currency->GetInt(kKeyTimeInfinityBackup, 0) : 0;
}

void HeartController::TimeSecondsInfinityBackup(int seconds) {
    if (DataCurrency* currency = Currency()) currency->SetInt(kKeyTimeInfinityBackup, seconds);
}

void HeartController::RefillFromStoredPeriod() {
    if (GetTotalTimeRemainInfinity() >= 1 || !CheckHasTimeHeart()) return;
    // A stamp left over at full lives must go: the next spent life would keep it, and its old age
    // would give that life straight back.
    if (GetCurrentHeart() >= GetMaxHeart()) {
        DeleteKeyCountTime();
        return;
    }
    DateTime start;
    if (!DateTimeUtils::TryParseExactFormat(GetTimeHeart(), start)) return;
    const int restore = GetRestoreTime();
    const int elapsed = WholeSeconds(start, LocalNow());
    // Also ends here when the device clock was set back and the elapsed time is negative.
    if (elapsed < restore) return;
    // With a restore time of 1800 and 4000 seconds elapsed, this adds 2 lives.
    AddHeart(elapsed / restore, true);
    // What is left beyond whole periods is dropped, as the top bar's clock does.
    DeleteKeyCountTime();
    // Must follow the clearing above, because SetTimeHeart keeps a stamp that is already there.
    if (GetCurrentHeart() < GetMaxHeart()) SetTimeHeart();
}

void HeartClock::Tick() {
    const TopbarMapController* bar = TopbarMapController::Instance();
    if (bar && bar->RunsLivesClock()) return;
    HeartController::RefillFromStoredPeriod();
}

void HeartClock::OnEnable() {
    // Waits in real time, so paused or slowed game time does not hold back refills.
    repeater_ = MonoExtensions::InvokeRepeatingSafe(
        this, [] { Tick(); }, engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

void HeartClock::OnDisable() {
    if (repeater_) StopRoutine(repeater_);
    repeater_ = {};
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<HeartClock>("HeartClock");
    return true;
}();
}  // namespace

}  // namespace game
