#include "game/store/IAPController.h"

#include <utility>

#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/popups/UIController.h"

namespace game {

bool IAPController::BuyProductID(const std::string& productId, const std::string& popupName, int typeShow,
                                 std::function<void()> onSuccess) {
    if (!GameUtils::CheckHasInternet() || !GameSetting::isLoadIAPDone) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        return false;
    }
    requests.push_back({productId, popupName, typeShow});
    pending_ = std::move(onSuccess);
    return true;
}

bool IAPController::DeliverPurchase() {
    if (!pending_) return false;
    std::function<void()> done = std::move(pending_);
    pending_ = nullptr;
    done();
    return true;
}

}  // namespace game
