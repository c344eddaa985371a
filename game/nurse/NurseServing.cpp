// What NurseMovement does where items are given away: beds, the check-up counter, the medical robots
// and the medicine shop.
#include "game/nurse/NurseLog.h"
#include "game/nurse/NurseMovement.h"

namespace game {

void NurseMovement::NurseServe() {
    ENGINE_LOG_WARNING(kNurseLog, "serving at bed {} is not wired", idNurseInBed);
    FailAction();
}

void NurseMovement::CounterCheckup() {
    ENGINE_LOG_WARNING(kNurseLog, "serving at the check-up counter is not wired");
    FailAction();
}

void NurseMovement::MedicalRobot(int idDevices) {
    ENGINE_LOG_WARNING(kNurseLog, "serving at robot {} is not wired", idDevices);
    FailAction();
}

void NurseMovement::NurseServeMedicineStore() {
    ENGINE_LOG_WARNING(kNurseLog, "serving at the medicine shop is not wired");
    FailAction();
}

}  // namespace game
