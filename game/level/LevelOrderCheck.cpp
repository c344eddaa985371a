/*
 * Looks for an order the hospital's devices cannot fulfil. The level's lists are scanned in a
 * fixed order and the first failing order id is returned, with 0 meaning that none was found.
 */
#include "game/level/LevelOrderCheck.h"

#include "game/core/GameSetting.h"
#include "game/devices/DevicesController.h"
#include "game/patients/OrderIds.h"

namespace game::LevelOrderCheck {
namespace {

// Orders of machines fed by the nurse, and the station that hands out the machine's input.
struct Fed {
    int order, inputStation;
};
// Order 8, for example, needs its own device and also station 4; with the device present but no
// station 4, order 8 is returned as unservable.
constexpr Fed kFed[] = {{8, 4}, {14, 9}, {15, 24}, {17, 6}, {23, 4}};

}  // namespace

int FirstUnservable(const std::vector<int>& orders, const std::function<bool(int)>& has) {
    for (int order : orders) {
        // Group ids and orders without a serving device are skipped, not refused.
        if (OrderIds::GroupOf(order) != 0) continue;
        const int device = OrderIds::ServingDevice(order);
        if (device == 0) continue;
        if (!has(device)) return order;
        for (const Fed& f : kFed)
            if (f.order == order && !has(f.inputStation)) return order;
    }
    return 0;
}

int UnservableOrderOfLevel() {
    const DevicesController* registry = DevicesController::Instance();
    // Without a registry nothing can be tested, so 0 here does not prove that the level can be
    // served.
    if (!registry) return 0;
    const auto has = [registry](int id) { return registry->GetDevice(id) != nullptr; };
    for (const std::vector<int>* list :
         {&GameSetting::List_ID_OrderCheckUp, &GameSetting::Group1, &GameSetting::Group2,
          &GameSetting::Group3, &GameSetting::List_ID_OrderMedicineStore})
        if (const int order = FirstUnservable(*list, has)) return order;
    return 0;
}

}  // namespace game::LevelOrderCheck
