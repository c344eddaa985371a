#pragma once
// The executable's --autoplay: a persistent driver that presses Play on the map and then plays the
// level through taps with the test support's autoplayer, so a headless run can show a level in play.
namespace app {

void InstallAutoPlay();

}  // namespace app
