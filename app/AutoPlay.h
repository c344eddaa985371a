#pragma once
// The executable's --autoplay: a persistent driver that goes round the game's loop through taps with
// the test support's loop player (map Play, level popup, goal popup, the level, the end popup, and on),
// so a headless run can show every screen of the road into a level.
namespace app {

void InstallAutoPlay();

}  // namespace app
