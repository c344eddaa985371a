#pragma once
// The executable's --minigame pullpin:N, draw:N and care:N: once the player stands on a hospital map,
// row N of the pull-pin table or drawing puzzle N is started as the hub's entry would start it; an
// unknown row stops the run. Care-scene template N is started through the care row of that number (or
// the last care row, for a template no row names).
#include <string>

namespace app {

void InstallStartMiniGame(int pullPinRow, int careScene = 0, int drawRow = 0, bool runner = false);

// Why the asked row could not be started; empty when it was, or nothing was asked.
const std::string& StartMiniGameError();

}  // namespace app
