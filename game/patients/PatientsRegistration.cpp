// Lets hospital templates place the patient spawner, its waiting slots and the patient templates.
#include "engine/fields/TypeRegistry.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/patients/CusPoint.h"

namespace game {
namespace {

bool RegisterPatients() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CusPoint>("CusPoint").Field("idPoint", &CusPoint::idPoint);
    TypeRegistry::Register<CusManager>("CusManager");
    TypeRegistry::Register<CusOrder>("CusOrder")
        .Field("ImgProcess", &CusOrder::ImgProcess)
        .Field("objSick", &CusOrder::objSick)
        .Field("objNotSick", &CusOrder::objNotSick)
        .Field("objSmile", &CusOrder::objSmile)
        .Field("objWeather", &CusOrder::objWeather)
        .Field("_ShowOrderWater", &CusOrder::_ShowOrderWater);
    TypeRegistry::Register<CusObject>("CusObject")
        .Field("ID_Gender", &CusObject::ID_Gender)
        .Field("_animation", &CusObject::_animation)
        .Field("_CusOrder", &CusObject::_CusOrder)
        .Field("effectNewPatient", &CusObject::effectNewPatient);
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

const bool kRegistered = RegisterPatients();

}  // namespace
}  // namespace game
