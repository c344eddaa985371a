#pragma once
// The executable's --minigame pullpin:N: once the player stands on a hospital map, row N of the
// pull-pin table is started as the hub's entry would start it; an unknown row stops the run.
#include <string>

namespace app {

void InstallStartMiniGame(int pullPinRow);

// Why the asked row could not be started; empty when it was, or nothing was asked.
const std::string& StartMiniGameError();

}  // namespace app
