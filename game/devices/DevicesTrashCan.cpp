/*
 * Opens and closes the bin's lid through one animator flag and asks OrderIds which tray items the
 * bin accepts.
 */
#include "game/devices/DevicesTrashCan.h"

#include "game/patients/OrderIds.h"

namespace game {

bool DevicesTrashCan::TakesItem(int item) { return OrderIds::IsBinItem(item); }

void DevicesTrashCan::StartAni() {
    if (engine::Animator* lid = animator.Get()) lid->SetBool(kLidFlag, true);
}

void DevicesTrashCan::OffAni() {
    if (engine::Animator* lid = animator.Get()) lid->SetBool(kLidFlag, false);
}

}  // namespace game
