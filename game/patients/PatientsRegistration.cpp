// Lets hospital templates place the patient spawner, its waiting slots and the patient templates.
#include "engine/fields/TypeRegistry.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/patients/CusPoint.h"

namespace game {
namespace {

// Ties each component's type name and field names to the C++ members behind them. The strings are
// independent of the member names as far as the compiler knows, so renaming a member leaves its
// string as it was, and a template that uses the old string keeps matching.
bool RegisterPatients() {
    using engine::TypeRegistry;
    // Only idPoint is exposed. isReady and cus describe who holds the slot at run time, so they
    // start from their defaults in the class.
    TypeRegistry::Register<CusPoint>("CusPoint").Field("idPoint", &CusPoint::idPoint);
    // Registered by name alone, with no fields for a template to fill in.
    TypeRegistry::Register<CusManager>("CusManager");
    // Each entry pairs a string with a member pointer, so a removed or renamed member stops the
    // build here, while a mistyped string still compiles.
    TypeRegistry::Register<CusOrder>("CusOrder")
        .Field("_btnOrder_Doctor", &CusOrder::_btnOrder_Doctor)
        .Field("_btnOrder_Service", &CusOrder::_btnOrder_Service)
        .Field("_btnOrder_CheckUp", &CusOrder::_btnOrder_CheckUp)
        .Field("_btnOnBed", &CusOrder::_btnOnBed)
        .Field("_ObjOrder", &CusOrder::_ObjOrder)
        .Field("_imgSick", &CusOrder::_imgSick)
        .Field("_imgDoctor", &CusOrder::_imgDoctor)
        .Field("_imgBubble", &CusOrder::_imgBubble)
        .Field("_imgOrder", &CusOrder::_imgOrder)
        .Field("_imgOrder2", &CusOrder::_imgOrder2)
        .Field("_imgOrder3", &CusOrder::_imgOrder3)
        .Field("_imgOrderCheckup", &CusOrder::_imgOrderCheckup)
        .Field("_imgOrderCheckup2", &CusOrder::_imgOrderCheckup2)
        .Field("_imgOrderCheckup3", &CusOrder::_imgOrderCheckup3)
        .Field("_imgICoin", &CusOrder::_imgICoin)
        .Field("_imgIconOrder", &CusOrder::_imgIconOrder)
        .Field("_imgIconFinishOrder", &CusOrder::_imgIconFinishOrder)
        .Field("_imgProcess", &CusOrder::_imgProcess)
        .Field("_imgWeather", &CusOrder::_imgWeather)
        .Field("_imgSuggest", &CusOrder::_imgSuggest)
        .Field("_txtCoin", &CusOrder::_txtCoin)
        .Field("_txtCoinWin", &CusOrder::_txtCoinWin)
        .Field("GrOrder", &CusOrder::GrOrder)
        .Field("objSmile", &CusOrder::objSmile)
        .Field("effBGObj", &CusOrder::effBGObj)
        .Field("EffBoot1", &CusOrder::EffBoot1)
        .Field("_ShowOrderWater", &CusOrder::_ShowOrderWater)
        .Field("_ShowOBJ", &CusOrder::_ShowOBJ)
        .Field("aniBGObjSick", &CusOrder::aniBGObjSick);
    // _CusOrder is the field through which a patient template points at its order display, the
    // type registered just above.
    TypeRegistry::Register<CusObject>("CusObject")
        .Field("ID_Gender", &CusObject::ID_Gender)
        .Field("_animation", &CusObject::_animation)
        .Field("_CusOrder", &CusObject::_CusOrder)
        .Field("effectNewPatient", &CusObject::effectNewPatient);
    // Besides scene points, the controller takes the sprite lists here, so their entries must keep
    // the order that the indexes from OrderIds::SpriteOf expect: record 73, for example, asks for
    // entry 3 of the medical record list.
    TypeRegistry::Register<CusController>("CusController")
        .Field("_NextPoint", &CusController::_NextPoint)
        .Field("_PointChair", &CusController::_PointChair)
        .Field("_Chair", &CusController::_Chair)
        .Field("_Patience", &CusController::_Patience)
        .Field("_EffPatience", &CusController::_EffPatience)
        .Field("_OffPoint", &CusController::_OffPoint)
        .Field("_PointOut", &CusController::_PointOut)
        .Field("_PointOutQK", &CusController::_PointOutQK)
        .Field("_pointIns", &CusController::_pointIns)
        .Field("_pointIn", &CusController::_pointIn)
        .Field("objHand", &CusController::objHand)
        .Field("LayerCusInts", &CusController::LayerCusInts)
        .Field("_cusInit", &CusController::_cusInit)
        .Field("_SpritesService", &CusController::_SpritesService)
        .Field("_SpritesMedicalRecorde", &CusController::_SpritesMedicalRecorde)
        .Field("_SpritesTube", &CusController::_SpritesTube)
        .Field("_SpritesTubeFinish", &CusController::_SpritesTubeFinish)
        .Field("_SpritesECG", &CusController::_SpritesECG)
        .Field("_SpritesIconFinishOrder", &CusController::_SpritesIconFinishOrder)
        .Field("_SpritesTubeEvaluateTest", &CusController::_SpritesTubeEvaluateTest);
    return true;
}

// Initialising this constant is what runs the registration, before anything in the file is called.
// The order against initialisers in other source files is not fixed, so RegisterPatients must not
// depend on their globals.
const bool kRegistered = RegisterPatients();

}  // namespace
}  // namespace game
