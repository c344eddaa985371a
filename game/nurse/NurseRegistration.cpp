// The nurse's components by name, with the fields a level scene's template sets.
#include "engine/fields/TypeRegistry.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMask.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NursePointHos.h"
#include "game/nurse/NurseRemoveClick.h"
#include "game/nurse/NurseSetLayer.h"
#include "game/nurse/NurseShowClick.h"
#include "game/nurse/NurseSuggest.h"
#include "game/nurse/PathfinderController.h"
#include "game/nurse/StairAnimation.h"
#include "game/profile/NurseFashions.h"

namespace game {
namespace {

template <class T>
void RegisterTable(const char* name) {
    // The list is declared in the base class, so its address has the base's member type. Assigning
    // it to a pointer to member of T converts it, and Field receives one that belongs to the
    // registered type.
    std::vector<engine::Handle<engine::GameObject>> T::*points = &T::_List_Point;
    engine::TypeRegistry::Register<T>(name).Field("_List_Point", points);
}

template <class T>
void RegisterLayers(const char* name) {
    // The typed pointer serves the same purpose here as in RegisterTable.
    engine::Handle<NurseMovement> T::*agent = &T::nurseMovement;
    engine::TypeRegistry::Register<T>(name).Field("nurseMovement", agent);
}

// The value itself is of no interest: initialising it runs the lambda at program start, before a
// scene can ask for a type by name. If this object file were linked from a static library with
// nothing referring to it, the linker could drop it and the registrations with it.
const bool kRegistered = [] {
    // The strings are the keys that scene data uses, so renaming a member in C++ is harmless as
    // long as its string stays the same.
    engine::TypeRegistry::Register<NurseController>("NurseController")
        .Field("_PstartNurse", &NurseController::_PstartNurse)
        .Field("_List_Point", &NurseController::_List_Point)
        .Field("_List_PointCleanBlanket", &NurseController::_List_PointCleanBlanket)
        .Field("objShowClick", &NurseController::objShowClick)
        .Field("_NursePointHos", &NurseController::_NursePointHos)
        .Field("_NurseSetLayer", &NurseController::_NurseSetLayer)
        .Field("animThang", &NurseController::animThang);
    // Trip state such as the route points, the b flags and isMoving is left out, since the code
    // writes it while she works.
    engine::TypeRegistry::Register<NurseMovement>("NurseMovement")
        .Field("anmin", &NurseMovement::anmin)
        .Field("gr_Tray", &NurseMovement::gr_Tray)
        .Field("gr_LvTray", &NurseMovement::gr_LvTray)
        .Field("_pointTray1", &NurseMovement::_pointTray1)
        .Field("_pointTray2", &NurseMovement::_pointTray2)
        .Field("_pointTray3", &NurseMovement::_pointTray3)
        .Field("_pointTray4", &NurseMovement::_pointTray4)
        .Field("_pointTray5", &NurseMovement::_pointTray5)
        .Field("EffBoost", &NurseMovement::EffBoost)
        .Field("Eff_Buff", &NurseMovement::Eff_Buff)
        .Field("StopNurse", &NurseMovement::StopNurse)
        .Field("imgshadow", &NurseMovement::imgshadow)
        .Field("nurseFashions", &NurseMovement::nurseFashions)
        .Field("pathfinder", &NurseMovement::pathfinder)
        .Field("_NurseSuggest", &NurseMovement::_NurseSuggest);
    engine::TypeRegistry::Register<NurseSuggest>("NurseSuggest")
        .Field("_OrderSuggest", &NurseSuggest::_OrderSuggest)
        .Field("_imgOrder", &NurseSuggest::_imgOrder);
    engine::TypeRegistry::Register<PathfinderController>("PathfinderController")
        .Field("objectToMove", &PathfinderController::objectToMove);
    engine::TypeRegistry::Register<NurseShowClick>("NurseShowClick")
        .Field("txtNurseClick", &NurseShowClick::txtNurseClick);
    engine::TypeRegistry::Register<NurseMask>("NurseMask")
        .Field("sprMask", &NurseMask::sprMask)
        .Field("spriteMask", &NurseMask::spriteMask);
    // It has no fields to set but still needs its name registered, so that a scene can create it.
    engine::TypeRegistry::Register<NurseRemoveClick>("NurseRemoveClick");
    engine::TypeRegistry::Register<StairAnimation>("StairAnimation")
        .Field("aniUp", &StairAnimation::aniUp)
        .Field("aniDown", &StairAnimation::aniDown)
        .Field("animation", &StairAnimation::animation);
    // The number in each name is also the hospital number that its constructor passes on for
    // loading the layout. A further hospital needs its class in the header as well as a line here.
    // The _List_Point set by the scene is replaced in OnEnable when a controller exists.
    RegisterTable<NursePointHos1>("NursePointHos1");
    RegisterTable<NursePointHos2>("NursePointHos2");
    RegisterTable<NursePointHos3>("NursePointHos3");
    RegisterTable<NursePointHos4>("NursePointHos4");
    RegisterTable<NursePointHos5>("NursePointHos5");
    RegisterTable<NursePointHos6>("NursePointHos6");
    RegisterTable<NursePointHos7>("NursePointHos7");
    // As with the route tables, the agent given by the scene gives way to the controller's when
    // the component is enabled.
    RegisterLayers<NurseSetLayer1>("NurseSetLayer1");
    RegisterLayers<NurseSetLayer2>("NurseSetLayer2");
    RegisterLayers<NurseSetLayer3>("NurseSetLayer3");
    RegisterLayers<NurseSetLayer4>("NurseSetLayer4");
    RegisterLayers<NurseSetLayer5>("NurseSetLayer5");
    RegisterLayers<NurseSetLayer6>("NurseSetLayer6");
    RegisterLayers<NurseSetLayer7>("NurseSetLayer7");
    return true;
}();

}  // namespace
}  // namespace game
