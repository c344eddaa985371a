#include "game/events/racing/EventRacingManager.h"

#include "game/core/EventDispatcher.h"

namespace game {

void EventRacingManager::AddScore(int idevent, int scoreAdd) {
    if (!joined || idevent == 0 || idevent != runningEventId) return;
    score += scoreAdd;
    EventDispatcher::Instance().Dispatch(EventName::UpdateUIScoreEventRacing, score);
}

}  // namespace game
