#pragma once
// The executable's command line: what it asks for, or why it was refused.
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int frames = 0;  // 0: until the window closes (headless: the default count)
    std::string screenshot;
    bool autoplay = false;          // press Play and play the level through taps
    std::string server;             // the game server's base URL; empty: offline
    std::string chat;               // the team chat server's address; empty: no chat
    std::string campaign;           // the install's attribution campaign; empty: an organic install
    bool wait = false;              // wait for another copy running on the same save instead of refusing
    int hospital = 0;               // 1..7: play in that hospital; 0: the save's own
    int level = 0;                  // the hospital's Nth level; 0: the save's own
    int pullPinRow = 0;             // a row of "Minigame_PullPin" to start on the map; 0: none
    int careScene = 0;              // a care-scene template to start on the map; 0: none
    int drawRow = 0;                // a drawing puzzle id of "MiniGameDraw" to start on the map; 0: none
    bool runner = false;            // start the ambulance runner on the map
    bool openNotification = false;  // start as if the latest reminder due had been tapped
    bool qa = false;                // show the QA panel (developer builds only)
    int seed = -1;                  // >= 0: the random source's seed, so a run can be repeated; -1: fresh
};

struct ParsedOptions {
    Options options;
    bool help = false;
    std::string error;  // empty when the command line is usable
};

ParsedOptions ParseOptions(int argc, char** argv);
const char* Usage();

}  // namespace app
