/*
 * Stores an offer period's end as text and measures the time left against the stable server clock.
 * Parsing happens in one place, and the countdown and both state tests build on it, so unset and
 * unreadable texts look alike to them: the countdown gives -1 and both tests are false.
 */
#include "game/offers/OfferTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/offers/OfferRow.h"
#include "game/startup/TimeUtils.h"

namespace game {

std::string OfferTime::Get(const char* key) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetString(key, "") : std::string();
}

void OfferTime::Set(const char* key, const std::string& seconds) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    double value = 0;
    const char* end = seconds.data() + seconds.size();
    auto [ptr, ec] = std::from_chars(seconds.data(), end, value);
    // The whole text must be a finite number: "90s" stops before the end and "inf" parses but is
    // not finite. Either one leaves the previously stored end untouched.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        OfferRows::LogOnce(std::string("offer time ") + key + ": \"" + seconds +
                           "\" is not a number of seconds");
        return;
    }
    // Rounded down to whole milliseconds, so "1.2345" adds 1234 ms.
    const auto duration = std::chrono::milliseconds(static_cast<long long>(std::floor(value * 1000.0)));
    model->iap.SetString(key,
                         DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + duration));
}

void OfferTime::Clear(const char* key) {
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetString(key, "");
}

std::optional<double> OfferTime::Remaining(const char* key) {
    const std::string text = Get(key);
    if (text.empty()) return std::nullopt;
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(text, end)) {
        OfferRows::LogOnce(std::string("offer time ") + key + ": \"" + text + "\" is not a stored time");
        return std::nullopt;
    }
    return std::chrono::duration<double>(end - TimeUtils::GetStableServerTime()).count();
}

int OfferTime::CountDown(const char* key) {
    const std::optional<double> left = Remaining(key);
    // 0.9 and -0.9 both give 0, while -1.5 gives -1, the same value as unset. Use HasPassed to
    // tell an ended period from an unset one.
    return left ? static_cast<int>(std::trunc(*left)) : -1;
}

bool OfferTime::IsRunning(const char* key) {
    const std::optional<double> left = Remaining(key);
    return left && *left > 0;
}

bool OfferTime::HasPassed(const char* key) {
    const std::optional<double> left = Remaining(key);
    // Exactly 0 left counts as passed, so a readable end is either running or passed, not both.
    return left && *left <= 0;
}

}  // namespace game
