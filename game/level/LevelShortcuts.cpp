/*
 * Computes which event shortcuts the level shows, with their texts and fill levels, from plain
 * input values alone. Each event fills its own entry independently; a last step then limits how
 * many appear together.
 */
#include "game/level/LevelShortcuts.h"

namespace game {
namespace {

// An empty whole gives 0 instead of a division by zero. The result is not capped, so a part above
// the whole gives more than 1.
float Ratio(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

// Leaves show alone: a finished fashion entry is not switched on, while a finished ssp entry is
// still shown.
void Completed(LevelShortcut& s) {
    s.completed = true;
    s.text.clear();
    s.fill = 1;
}

}  // namespace

LevelShortcutColumn FillLevelShortcuts(const LevelShortcutInputs& in) {
    LevelShortcutColumn out;
    if (in.fashionShow) {
        out.ShowObjEvent = true;
        out.fashion.countdown = true;
        const int rows = static_cast<int>(in.fashionPoints.size());
        // Every rank reached: nothing is left to collect, so the shortcut gives its place up.
        if (in.emeraldRank >= rows || in.emeraldRank < 0) {
            Completed(out.fashion);
        } else {
            out.fashion.show = true;
            out.fashion.text = std::to_string(in.collectEmerald) + "/" +
                               std::to_string(in.fashionPoints[static_cast<std::size_t>(in.emeraldRank)]);
            // Text and bar measure different things: the text sets emeralds against the current
            // rank's points, the bar counts ranks, so rank 2 of 5 fills 0.4.
            out.fashion.fill = Ratio(in.emeraldRank, rows);
        }
    }
    if (in.piggyShow) {
        out.ShowObjEvent = true;
        out.piggy.show = out.piggy.countdown = true;
        // The text aims at rank1 first, then rank2, but the bar always measures against rank2.
        // With ranks 100 and 200, 80 gems read "80/100" at 0.4.
        out.piggy.text =
            std::to_string(in.gem) + "/" + std::to_string(in.gem < in.rank1 ? in.rank1 : in.rank2);
        out.piggy.fill = Ratio(in.gem, in.rank2);
    }
    if (in.racingPlay && in.joinEvent == 1) {
        out.ShowObjEvent = true;
        out.racing.show = out.racing.countdown = true;
        out.racingIcon = in.idEvent - 1;
    }
    if (in.sspShowIntro == 1 && in.sspShowButton) {
        const int rows = static_cast<int>(in.sspPoints.size());
        out.sspLevelText = std::to_string(in.sspLevel + 2);
        // The target is the next row, so the last row has none: with 5 rows, levels 0 to 3 show
        // progress and level 4 counts as completed.
        if (in.sspLevel >= 0 && in.sspLevel < rows - 1) {
            const int point = in.sspPoints[static_cast<std::size_t>(in.sspLevel + 1)];
            out.ssp.text = std::to_string(in.sspScore) + "/" + std::to_string(point);
            out.ssp.fill = Ratio(in.sspScore, point);
        } else {
            Completed(out.ssp);
        }
        out.ShowObjEvent = true;
        out.ssp.show = out.ssp.countdown = true;
    }
    // With all four visible the piggy entry gives way, leaving at most three.
    if (out.fashion.show && out.piggy.show && out.racing.show && out.ssp.show) out.piggy.show = false;
    return out;
}

}  // namespace game
