#pragma once
// This subsystem's start-up tables (the minigame levels and their rewards): the configuration
// manager holds one of these and reads them under its own field names; each load keeps its place
// in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/minigames/TableGameDraw.h"
#include "game/minigames/TableGameMinigameEndLess.h"
#include "game/minigames/TableGamePullPin.h"
#include "game/minigames/TableItemMiniGame.h"
#include "game/minigames/TableItemMiniGameRun.h"

namespace game {

struct MinigameConfigTables {
    TableItemMiniGame tableLevelMinigame;
    TableItemMiniGameRun tableLevelMinigameRun;
    TableGameDraw tableGameDraw;
    TableGamePullPin tableGamePullPin;
    TableGameMinigameEndLess tableGameMinigameEndLess;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({25, [this] { tableLevelMinigame = TableItemMiniGame::LoadLocalCfg(); }});
        loads.push_back({26, [this] { tableLevelMinigameRun = TableItemMiniGameRun::LoadLocalCfg(); }});
        loads.push_back({27, [this] { tableGameDraw = TableGameDraw::LoadLocalCfg(); }});
        loads.push_back({28, [this] { tableGamePullPin = TableGamePullPin::LoadLocalCfg(); }});
        loads.push_back(
            {29, [this] { tableGameMinigameEndLess = TableGameMinigameEndLess::LoadLocalCfg(); }});
    }
};

}  // namespace game
