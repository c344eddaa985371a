#pragma once
// The purchase path every offer shares, from its buy button to the reward: the connectivity check,
// the click report, the purchase through IAPController, and the grant (rewards into the stores, the
// reward popup whose close hands on to the first-purchase bonus and then to the caller's callback, the
// spend counters). Static; main thread.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class PopWindowsBase;

// The names an offer reports and grants under.
struct OfferNames {
    const char* tracking;       // click, purchase and success reports
    const char* source;         // grant source
    const char* detail;         // grant detail
    const char* firstPurchase;  // name handed to the first-purchase bonus
};

class OfferPurchase {
public:
    // The buy button: click sound, no internet -> the purchase warning; else the click report and the
    // purchase of the row's product, `onSuccess` running once when the store delivers it.
    static void Buy(const OfferNames& names, const StoreItemData& row, TYPE_POPUP typeShow,
                    std::function<void()> onSuccess);
    // Grants `rewards` into the stores, opens the reward popup over `shown` (whose close runs the
    // first-purchase bonus unless `firstPurchase` is empty, then `onHideCallBack`, once), and raises the
    // purchase count and both spend totals by `price`.
    static void Grant(const std::vector<GameRewardItem>& rewards, const std::vector<GameRewardItem>& shown,
                      float price, const std::string& source, const std::string& detail,
                      const std::string& firstPurchase, std::function<void()> onHideCallBack);
    // The row's rewards as new items.
    static std::vector<GameRewardItem> Copy(const std::vector<GameRewardItem>& rewards);
    // Both success reports.
    static void ReportSuccess(const OfferNames& names, TYPE_POPUP typeShow, const std::string& bundle,
                              const std::map<std::string, std::string>* extra = nullptr);
    // The map's buttons are on screen (managers refresh theirs only then).
    static bool MapButtonsShown();
};

}  // namespace game
