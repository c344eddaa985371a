/*
 * Settles a patient's examination orders, either as a one-second serve count or by clearing the
 * whole list under the robot boost.
 */
#include "game/devices/CheckupServing.h"

#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/patients/OrderIds.h"

namespace game::CheckupServing {

void CountOneSecondServe(const CusObject* cus) {
    if (cus && engine::Time::realtimeSinceStartup() - cus->startOrderTime <= 1.f &&
        !GameSetting::isUsingRobotService)
        GameSetting::countServedOrder1s += 1;
}

void ServeAllBoosted(std::vector<int>& orders, bool& isCheckOrder, CusObject* cus) {
    for (int& id : orders) {
        // The id is tested before it is zeroed, since the racing score depends on it.
        if (OrderIds::IsShelfMedicine(id)) EventRacingManager::AddScore(1, 1);
        id = 0;
    }
    // An empty list stops here, so a repeated call cannot count the same patient twice.
    if (orders.empty()) return;
    isCheckOrder = false;
    orders.clear();
    // One count for the whole list: three orders served together add one.
    if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
    if (cus)
        if (CusOrder* bubble = cus->_CusOrder.Get())
            bubble->SetShowObj(false, false, false, false, false, false);
    CountOneSecondServe(cus);
}

}  // namespace game::CheckupServing
