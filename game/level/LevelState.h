#pragma once
// The one reading of whether the level in play runs, for every actor that steps per frame, and the
// resets of the state a level and a session leave behind in static fields.
#include "game/core/GameSetting.h"

namespace game::LevelState {

// Play set, neither paused nor ended.
inline bool Runs() { return GameSetting::isPlayGame && !GameSetting::isPauseGame && !GameSetting::isEndGame; }

// Play set and not paused, but the level has ended: the end's walk-outs still move.
inline bool EndedUnpaused() {
    return GameSetting::isPlayGame && !GameSetting::isPauseGame && GameSetting::isEndGame;
}

// The tallies a level's patients fill (coins, served orders, smiles, counted deeds); cleared whenever
// the spawner loads a level, a restart included.
void ResetTallies();

// The driver's per-level booster use counters; cleared when the driver loads a level.
void ResetUseCounters();

// Back to the state of a fresh process: play flags, the boosters chosen or running, the level's goal
// and outcome, the patient lists and waits drawn before a level, the tallies and the use counters.
void ResetSession();

}  // namespace game::LevelState
