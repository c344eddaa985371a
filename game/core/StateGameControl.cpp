/*
 * Enabling the component copies its state into the shared setting; a registration run at static
 * initialisation exposes that field by name.
 */
#include "game/core/StateGameControl.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"

namespace game {

namespace {

[[maybe_unused]] const bool registered = [] {
    engine::TypeRegistry::Register<StateGameControl>("StateGameControl")
        .Field("state", &StateGameControl::state);
    return true;
}();

}  // namespace

void StateGameControl::OnEnable() { GameSetting::STATE_GAME = state; }

}  // namespace game
