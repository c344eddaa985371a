#pragma once
// What the season's own products share on their way from a buy button to the goods: the buy through
// the store (the connectivity check and the click report come with it), the purchase counters, the
// success reports, the purchase reward popup that hands its hide callback on once, and the delivery of
// a purchase that arrives with no buy waiting (after a restart), routed by product id to the gold
// pass, the speed-up pack or the summer packs. Static; main thread.
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/store/IAPController.h"
#include "game/store/StoreItemData.h"

namespace game {

class SeasonPassPurchase {
public:
    // Click sound; offline the purchase warning and nothing more; else the click report and the buy.
    static void Buy(const char* popupName, const StoreItemData& row, TYPE_POPUP typeShow,
                    std::function<void()> onSuccess);
    // The purchase count and both spend totals.
    static void CountPurchase(float price);
    // The success report to both analytics services.
    static void ReportSuccess(const char* popupName, TYPE_POPUP typeShow, const std::string& bundle);
    // The purchase reward popup showing `rewards` (granted already); `onHide` runs once when it hides.
    static void ShowRewards(const std::vector<GameRewardItem>& rewards, std::function<void()> onHide);
    // A purchase no buy waited for: granted through its feature's success path; false when no season
    // product has that id.
    static bool GrantByProductId(const std::string& productId);
};

}  // namespace game
