#pragma once
// The device's local calendar month (1..12) that names the monthly tables ("IAP_SSP7",
// "SeasonPass_rewardT7" in July). Tests pin it; otherwise it is read from the local clock at each call.
#include <ctime>
#include <optional>

namespace game {

class TableClock {
public:
    static int LocalMonth() {
        if (Override()) return *Override();
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_mon + 1;
    }
    static void SetMonthOverride(std::optional<int> month) { Override() = month; }

private:
    static std::optional<int>& Override() {
        static std::optional<int> month;
        return month;
    }
};

}  // namespace game
