#pragma once
// The one reading of whether the level in play runs, for every actor that steps per frame.
#include "game/core/GameSetting.h"

namespace game::LevelState {

// Play set, neither paused nor ended.
inline bool Runs() { return GameSetting::isPlayGame && !GameSetting::isPauseGame && !GameSetting::isEndGame; }

// Play set and not paused, but the level has ended: the end's walk-outs still move.
inline bool EndedUnpaused() {
    return GameSetting::isPlayGame && !GameSetting::isPauseGame && GameSetting::isEndGame;
}

}  // namespace game::LevelState
