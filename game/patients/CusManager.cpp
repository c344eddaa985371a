#include "game/patients/CusManager.h"

#include "game/devices/DevicesController.h"
#include "game/patients/OrderIds.h"
#include "game/services/ByteBrewTracking.h"

namespace game {

void CusManager::OnEnable() {
    instance_ = this;
    ByteBrewTracking::TrackCusInit({});
}

void CusManager::LoadRevenue(int IDOrder) {
    _CoinServer = 0;
    const int payer = OrderIds::PayingDevice(IDOrder);
    if (payer == 0) return;
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return;
    if (Devices* device = registry->GetDevice(payer)) _CoinServer = device->_Revenue;
}

}  // namespace game
