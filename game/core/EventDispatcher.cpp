/*
 * Holds the bus as a function-local static, constructed on first call.
 */
#include "game/core/EventDispatcher.h"

namespace game {

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}

}  // namespace game
