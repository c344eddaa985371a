#pragma once
// The executable's --hospital and --level: once the save and the tables are loaded, and before the map
// opens, the save is set as a player who reached that hospital and level would have it.
#include <string>

namespace app {

// hospital 0 keeps the save's hospital, level 0 its level (within the hospital when one is given).
void InstallStartAt(int hospital, int level);

// Why the asked level could not be set (the run then stops); empty when it was, or nothing was asked.
const std::string& StartAtError();

}  // namespace app
