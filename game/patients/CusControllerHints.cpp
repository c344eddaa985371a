// What the level driver's idle hint and the HUD read of the patients: the creation count and, per
// patient in list order, the flags and bubble icons the hint targets.
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"

namespace game {
namespace {

engine::Handle<engine::GameObject> ObjectOf(const engine::Handle<engine::Image>& image) {
    engine::Image* i = image.Get();
    return engine::Handle<engine::GameObject>(i ? i->gameObject() : nullptr);
}

}  // namespace

int CusController::CusInit() { return static_cast<int>(cusInit); }

PatientHint CusController::HintOf(const CusObject& cus) {
    PatientHint hint;
    hint.isMoveIn = cus.isMoveIn;
    hint.isSleep = cus.isSleep;
    hint.isStartCusTimeWait = cus.isStartCusTimeWait;
    hint.isCusCheckup = cus.isCusCheckup;
    hint.isCallingDoctor = cus.isCallingDoctor;
    hint.isDoctor = cus.isDoctor;
    hint.isCheckOrder = cus.isCheckOrder;
    if (cus.Lst_IdOrder && !cus.Lst_IdOrder->empty()) hint.firstOrderId = cus.Lst_IdOrder->front();
    if (const CusOrder* order = cus._CusOrder.Get()) {
        hint.doctorFree = order->GetMin() < order->GetMax();
        hint.imgSick = ObjectOf(order->_imgSick);
        hint.imgDoctor = ObjectOf(order->_imgDoctor);
        hint.imgOrder = ObjectOf(order->_imgOrder);
    }
    return hint;
}

std::vector<PatientHint> CusController::HintPatients() {
    std::vector<PatientHint> hints;
    for (const auto& handle : _ListCus)
        if (const CusObject* cus = handle.Get()) hints.push_back(HintOf(*cus));
    return hints;
}

}  // namespace game
