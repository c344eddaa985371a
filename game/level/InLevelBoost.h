#pragma once
// One press of an in-level booster (Freeze, RobotService, CleanMachine), whichever button path pressed
// it: the HUD's handlers and the button model both come here, so a press spends at most one booster
// and reports it once, and a press that spends nothing reports nothing. Static; main thread only.
#include <string>

#include "engine/core/Math.h"
#include "game/core/Enums.h"

namespace game {

class InLevelBoost {
public:
    static constexpr const char* kLocationInGame = "BoostInGame";

    // Ignored after the level's end and, for Freeze, on its unlock level until its tutorial is done.
    // With stock: the use; without: the level pauses while the buy-booster popup is open.
    static void Press(BOOST_TYPE type, engine::Vec3 buttonPosition);
    // The use itself; true when one booster was spent.
    static bool Use(BOOST_TYPE type, engine::Vec3 buttonPosition);
    // Freeze's first use belongs to its tutorial.
    static bool UnlockTutBoost(BOOST_TYPE type);
    // The booster table row of a type (Freeze 7, RobotService 8, CleanMachine 12, ...); 0 for none.
    static int TableId(BOOST_TYPE type);

private:
    static void Report(BOOST_TYPE type);
};

}  // namespace game
