#pragma once
// What the level popup's shortcut column shows for the live features, decided from their state alone:
// each shortcut's visibility, progress text and fill, whether its countdown runs, and the tie rule
// that leaves room for three. Pure; the popup reads the features and applies the result.
#include <string>
#include <vector>

namespace game {

struct LevelShortcutInputs {
    bool fashionShow = false;
    int emeraldRank = 0;
    int collectEmerald = 0;
    std::vector<int> fashionPoints;  // Point of each fashion-week reward row
    bool piggyShow = false;
    int gem = 0, rank1 = 0, rank2 = 0;
    bool racingPlay = false;
    int joinEvent = 0;
    int idEvent = 0;
    bool sspShowButton = false;
    int sspShowIntro = 0;
    int sspLevel = 0, sspScore = 0;
    std::vector<int> sspPoints;  // Point of each season-pass reward row
};

struct LevelShortcut {
    bool show = false;
    bool countdown = false;
    bool completed = false;  // the text is the "Completed" term
    std::string text;
    float fill = 0;
};

struct LevelShortcutColumn {
    LevelShortcut fashion, piggy, racing, ssp;
    int racingIcon = -1;  // index into the racing icons; -1 leaves the template's
    std::string sspLevelText;
    bool ShowObjEvent = false;
};

LevelShortcutColumn FillLevelShortcuts(const LevelShortcutInputs& in);

}  // namespace game
