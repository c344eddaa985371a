// The arrival queue's tutorial rows: each hands the queue to the tutorial manager, which plays the
// tutorial of its show type when one is due and runs the next step when it ends.
#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapButtonController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

// Both runners pass isMap as true, so both search the map list. Level takes only records of
// exactly the current level, while Map also takes lower ones: at level 5, a level 3 record can be
// found by Map alone.
enum class Runner { Level, Map };

// A tutorial step: when `due` holds and a manager exists, the manager takes the queue.
ChainStep TutorialStep(std::function<bool()> due, Runner runner, int typeShow, ChainStep nextStep) {
    // The condition is evaluated when the queue reaches this row, not when the row is built, so it
    // sees what earlier rows have saved.
    return [due = std::move(due), runner, typeShow, nextStep = std::move(nextStep)] {
        TutorialManage* tutorial = TutorialManage::Instance();
        // The manager is checked first, so the condition is not evaluated without one. Either
        // failure passes the queue straight on.
        if (!tutorial || !due()) {
            AutoPopupChain::Run(nextStep);
            return;
        }
        if (runner == Runner::Map)
            tutorial->InitStepTutorialMap(true, typeShow, AutoPopupChain::Once(nextStep));
        else
            tutorial->InitStepTutorial(true, typeShow, AutoPopupChain::Once(nextStep));
    };
}

// Leaves the decision to the manager, which calls the callback at once when no record fits, so the
// queue still moves on.
bool Always() { return true; }
bool Saved(const char* key) { return TutorialManage::HasTutorial(key); }

}  // namespace

ChainStep AutoPopupSteps::CheckShowTutorialTutorialASMR(ChainStep nextStep) {
    return TutorialStep([] { return !Saved("TutorialASMR1"); }, Runner::Level, 1, std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckShowTutorialFirstTimeOpenGame(ChainStep nextStep) {
    return TutorialStep([] { return !Saved("FirstTimeOpenGame"); }, Runner::Level, 2, std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckShowTutorial(ChainStep nextStep) {
    return TutorialStep(Always, Runner::Level, 3, std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckShowTutorialBuyBoost(ChainStep nextStep) {
    return TutorialStep([] { return Saved("Boost1_Map"); }, Runner::Map, 56, std::move(nextStep));
}

// Shares show type 1 with the ASMR row but has another condition: the preference key has to exist,
// whatever its value.
ChainStep AutoPopupSteps::CheckShowTutorialType1(ChainStep nextStep) {
    return TutorialStep([] { return engine::Prefs::HasKey("SkipMiniLevel1"); }, Runner::Level, 1,
                        std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckShowTutorialUpgrade(ChainStep nextStep) {
    return TutorialStep(Always, Runner::Level, 4, std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckShowTutorialFashion(ChainStep nextStep) {
    // The saved flag is tested first, so the fashion check is not made once that tutorial is done.
    return TutorialStep([] { return !Saved("TutorialFashion") && MapButtonController::CheckOpenFashion(); },
                        Runner::Map, 21, std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckShowTutorialDraw(ChainStep nextStep) {
    return TutorialStep(
        [] {
            const GameConfigManager* config = GameConfigManager::Instance();
            // A missing config means not due, and the config is tested before its table is read.
            return !Saved("TutorialDraw") && config && config->tableGameConfig.StateBtnMinigame == 1;
        },
        Runner::Map, 20, std::move(nextStep));
}

ChainStep AutoPopupSteps::CheckAutoShowTutLevel3(ChainStep nextStep) {
    // Same show type as CheckShowTutorial, but asked for only between two saved marks:
    // TutorialASMR1 done and TutorialsMap13 not yet done.
    return TutorialStep([] { return !Saved("TutorialsMap13") && Saved("TutorialASMR1"); }, Runner::Level, 3,
                        std::move(nextStep));
}

}  // namespace game
