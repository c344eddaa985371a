/*
 * Registers the event relay component with the type registry during static initialisation.
 */
#include "game/map/AnimationEventHandle.h"

#include "engine/fields/TypeRegistry.h"

namespace game {
namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AnimationEventHandle>("AnimationEventHandle");
    return true;
}();
}  // namespace
}  // namespace game
