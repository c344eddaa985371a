#pragma once
// What a tutorial step waits for before it shows (its wait kind), and what its automatic advance waits
// for before moving on. The objects a wait tests are captured when it begins and checked on every test:
// one that is gone ends the tutorial as a stop does (logged) rather than leaving the player waiting
// under the cover. Routines of the tutorial manager, on game time.
#include <string_view>

#include "engine/core/Routine.h"
#include "game/tutorial/DataTutorialGamePlay.h"

namespace game {

class TutorialManage;

class TutorialWaits {
public:
    static constexpr int kKinds = 73;
    // `finished` is set when the wait ended the tutorial instead (the clean-bed check of kind 38).
    static engine::Routine Wait(TutorialManage& manager, const ItemStepTutorial& step, bool& finished);
    // `advance` is cleared when the kind does not advance.
    static engine::Routine AutoAdvance(TutorialManage& manager, const ItemStepTutorial& step, bool& advance);
    // A screen counts as open while a live object carries a component of that registered type.
    static bool ScreenOpen(std::string_view typeName);
    // Kind 38's test: beds clean themselves (unlimited clean-machine boost or automatic device).
    static bool BedsCleanThemselves();
};

}  // namespace game
