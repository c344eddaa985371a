/*
 * Binds the actor set's animations, sprites and path points to the names that scene data uses for
 * them. The component holds data and no game logic: others reach it through Instance(), as the
 * host does when it reads SpritemCus for the win flight.
 */
#include "game/minigames/PullPinMode.h"

#include "engine/fields/TypeRegistry.h"

namespace game {

namespace {
// The initializer runs at static initialization, which registers the type without any explicit
// call.
const bool kRegistered = [] {
    using M = PullPinMode;
    // Each string is the name the registry knows a member by; changing one breaks the match with
    // data stored under it.
    engine::TypeRegistry::Register<M>("PullPinMode")
        .Field("_animation", &M::_animation)
        .Field("anminNurse", &M::anminNurse)
        .Field("_NOhNo", &M::_NOhNo)
        .Field("_NWalkLeft", &M::_NWalkLeft)
        .Field("_NWalkRight", &M::_NWalkRight)
        .Field("_NWalkUp", &M::_NWalkUp)
        .Field("_Nidle", &M::_Nidle)
        .Field("_Nwin1", &M::_Nwin1)
        .Field("_Nwin2", &M::_Nwin2)
        .Field("_Nwin3", &M::_Nwin3)
        .Field("_Ntrash2", &M::_Ntrash2)
        .Field("_Nhi", &M::_Nhi)
        .Field("anminCus", &M::anminCus)
        .Field("_CusHi", &M::_CusHi)
        .Field("_CusWin", &M::_CusWin)
        .Field("_CusLayWaiting", &M::_CusLayWaiting)
        .Field("_Order2", &M::_Order2)
        .Field("anminPhuTa", &M::anminPhuTa)
        .Field("_PTturn", &M::_PTturn)
        .Field("_PTwalkLeft", &M::_PTwalkLeft)
        .Field("_PTidle", &M::_PTidle)
        .Field("_PTwalkUp", &M::_PTwalkUp)
        .Field("SpritemCus", &M::SpritemCus)
        .Field("SpritemNurse", &M::SpritemNurse)
        .Field("objCusOrder", &M::objCusOrder)
        .Field("_bg", &M::_bg)
        .Field("lstPoint", &M::lstPoint);
    return true;
}();
}  // namespace

}  // namespace game
