#include "game/upgrade/DecorateController.h"

#include "engine/fields/TypeRegistry.h"

namespace game {
namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<DecorateController>("DecorateController");
    return true;
}();
}  // namespace
}  // namespace game
