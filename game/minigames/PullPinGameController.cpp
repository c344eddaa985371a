#include "game/minigames/PullPinGameController.h"

#include "engine/fields/TypeRegistry.h"

namespace game {

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<PullPinGameController>("PullPinGameController")
        .Field("isPause", &PullPinGameController::isPause);
    return true;
}();
}  // namespace

}  // namespace game
