/*
 * Maps the integer ids of orders and carried items to groups, devices, sprites and unlock data.
 * The lookups work by fixed ranges and cases, and an id outside them gives 0, false or an empty
 * SpriteRef instead of failing. AddOrderGroups is the one writer here: it appends to the shared
 * GameSetting lists, while the two unlock readers query the GameSetting table.
 */
#include "game/patients/OrderIds.h"

#include "game/core/GameSetting.h"

namespace game::OrderIds {

int GroupOf(int id) {
    if (id >= 201 && id <= 203) return id - 200;
    if (id >= 301 && id <= 303) return id - 300;
    return 0;
}

int DrawsOf(int id) {
    if (id >= 201 && id <= 203) return 2;
    if (id >= 301 && id <= 303) return 3;
    return 0;
}

bool IsDeviceOrder(int id) { return id == kImaging || id == kImaging2 || id == kEcg || id == kOrderMachine; }

bool IsTubeOrder(int id) { return id == kLabTest || id == kEvaluationTest; }

bool IsShelfMedicine(int id) { return id == 1 || id == 3 || id == 6 || id == 16; }

bool IsBinItem(int id) { return id >= 1 && id <= 19; }

bool IsRobotServiceTrayItem(int id) { return id > 20 && id != kOxygenFull && id != kOxygenEmpty; }

// Result ids pay the same device as the order they came from: 73 pays 7 like order 7, and 103 pays
// 10 like order 10. This differs from ServingDevice: 16 pays 24 here but is served by 23, and 12
// pays 25 but has no serving device.
int PayingDevice(int id) {
    if (id >= 1 && id <= 6) return id;
    if (id == 7 || (id >= 71 && id <= 75)) return 7;
    if (id == 8 || id == 14 || id == 15) return 8;
    if (id == 9) return 9;
    if (id == 10 || (id >= 101 && id <= 105)) return 10;
    if (id == 11 || (id >= 111 && id <= 115)) return 11;
    if (id == 12) return 25;
    if (id == 13 || id == 16) return 24;
    if (id >= 351 && id <= 355) return 31;
    return 0;
}

int ServingDevice(int id) {
    switch (id) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 11:
            return id;
        case 8:
        case 14:
        case 15:
            return 8;
        case 13:
            return 24;
        case 16:
            return 23;
        case 17:
            return 28;
        case 18:
            return 29;
        case 22:
            return 27;
        case 23:
            return 30;
        case 25:
            return 31;
        default:
            return 0;
    }
}

SpriteRef SpriteOf(int id, int sick) {
    // Tested on its own because 220 lies outside every range below; it borrows entry 19 of the
    // service list.
    if (id == kOxygenEmpty) return {SpriteList::Service, 19};
    if (id >= 1 && id <= 25) return {SpriteList::Service, id};
    if (id >= 71 && id <= 75) return {SpriteList::MedicalRecord, id - 70};
    if (id == kLabTube || id == kEvaluationTube) return {SpriteList::Tube, sick};
    if (id >= 101 && id <= 105) return {SpriteList::TubeFinish, id - 100};
    if (id >= 351 && id <= 355) return {SpriteList::TubeFinish, id - 350};
    if (id >= 251 && id <= 255) return {SpriteList::TubeEvaluateTest, id - 250};
    if (id >= 111 && id <= 115) return {SpriteList::ECG, id - 110};
    return {};
}

// Nothing checks for duplicates, so a second call with the same id lists it twice.
// NeedlesPasteurize feeds no group but still reaches both lists after the switch.
void AddOrderGroups(GroupKind kind, int orderId) {
    switch (kind) {
        case GroupKind::Medicine:
            GameSetting::Group1.push_back(orderId);
            break;
        case GroupKind::Tools:
            GameSetting::Group2.push_back(orderId);
            break;
        case GroupKind::Water:
            GameSetting::Group3.push_back(orderId);
            break;
        case GroupKind::Separa:
            GameSetting::Group1.push_back(orderId);
            GameSetting::Group3.push_back(orderId);
            break;
        case GroupKind::NeedlesPasteurize:
            break;
    }
    GameSetting::List_ID_OrderCheckUp.push_back(orderId);
    GameSetting::List_ID_OrderMedicineStore.push_back(orderId);
    if (kind == GroupKind::Water) GameSetting::List_ID_OrderMedicineStore.push_back(kGroupWater);
}

int UnlockRowOrder(int row) {
    // Uses find because operator[] would insert an empty row for a missing key.
    auto it = GameSetting::_LoadInfoItem.find(row);
    return it == GameSetting::_LoadInfoItem.end() ? 0 : it->second.ID_Order_Item;
}

int UnlockRowLevel(int row) {
    auto it = GameSetting::_LoadInfoItem.find(row);
    return it == GameSetting::_LoadInfoItem.end() ? 0 : it->second.Lv_unlock_Item;
}

}  // namespace game::OrderIds
