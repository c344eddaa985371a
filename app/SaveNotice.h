#pragma once
// Tells the player, on screen, what happened to their save when it could not be used as it was
// (moved aside, read-only, memory only): a band across the top of every scene for a few real-time
// seconds, over everything else. Lives in the persistent root; no clock of its own.
#include <string>

namespace app {

void ShowSaveNotice(const std::string& text);

}  // namespace app
