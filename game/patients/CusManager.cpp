/*
 * Records the object enabled last as the shared instance, turns its two scripts on or off, and
 * looks up what a device earns for an order id.
 */
#include "game/patients/CusManager.h"

#include "game/devices/DevicesController.h"
#include "game/patients/CusMedicineStore.h"
#include "game/patients/CusObject.h"
#include "game/patients/OrderIds.h"
#include "game/services/ByteBrewTracking.h"

namespace game {

void CusManager::OnEnable() {
    instance_ = this;
    ByteBrewTracking::TrackCusInit({});
}

void CusManager::SetCusScript(bool Script_1, bool Script_2) {
    if (auto* patient = gameObject()->GetComponent<CusObject>()) patient->SetEnabled(Script_1);
    if (auto* customer = gameObject()->GetComponent<CusMedicineStore>()) customer->SetEnabled(Script_2);
}

void CusManager::LoadRevenue(int IDOrder) {
    // Cleared first, so that each early return below leaves 0 and not the amount of an earlier
    // lookup.
    _CoinServer = 0;
    const int payer = OrderIds::PayingDevice(IDOrder);
    if (payer == 0) return;
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return;
    if (Devices* device = registry->GetDevice(payer)) _CoinServer = device->_Revenue;
}

}  // namespace game
