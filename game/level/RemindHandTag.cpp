/*
 * Registers the tag type by name; it has no fields to register.
 */
#include "game/level/RemindHandTag.h"

#include "engine/fields/TypeRegistry.h"

namespace game {

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<RemindHandTag>("RemindHandTag");
    return true;
}();
}  // namespace

}  // namespace game
