#include "game/services/AIHelpServiceManager.h"

#include "game/core/EventManager.h"

namespace game {

void AIHelpServiceManager::Reset() {
    hasNewMessage = false;
    EventManager::RaiseCheckNotiMessageAIHelp();
}

}  // namespace game
