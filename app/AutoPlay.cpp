/*
 * Plays the game unattended by stepping a player object each frame, and logs a result line when a
 * level ends. AutoPlayDriver steps the pull-pin, drawing or runner player while its mini-game
 * plays and the loop player otherwise; only on that last path does Watch follow the level. Watch
 * notes the start, keeps the time and reports once the win or lose controller exists.
 * OnApplicationQuit covers a run that stops elsewhere, with text that Waiting or OnScreen gathers
 * from the game's controllers.
 */
#include "app/AutoPlay.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/autoplay/CarePlayer.h"
#include "game/autoplay/DrawPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/autoplay/PullPinPlayer.h"
#include "game/autoplay/RunPlayer.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesController.h"
#include "game/devices/NurseJobHook.h"
#include "game/level/GameController.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GameWinController.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/popups/UIController.h"

namespace app {
namespace {

constexpr const char* kCategory = "AutoPlay";

// The comma goes in only once something has been written: {4, 9} gives "4,9", and an empty list
// gives an empty string.
std::string Ids(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// What the running level waits on: each patient still in it, the nurse's queue and tray. One line, so
// a sweep over many levels can say why one did not end.
std::string Waiting() {
    std::string out = fmt::format("patients served {} lost {} of {}", game::GameSetting::_CusFinishOrder,
                                  game::GameSetting::_CusOutOrder, game::GameSetting::Cus);
    if (game::GameController* driver = game::GameController::Instance()) {
        if (auto* doctors = driver->_DoctorController.Get())
            out += fmt::format(", doctors {}", doctors->CountDoctor());
        if (auto* cus = driver->_CusController.Get())
            out += fmt::format(", in the level {}", cus->CountCus());
    }
    if (game::CusController* patients = game::CusController::Instance())
        for (const auto& handle : patients->_ListCus) {
            const game::CusObject* cus = handle.Get();
            if (!cus) continue;
            // An id_Bed above 0 decides the place first; only without a bed does isInBar tell
            // waiting from walking. Lst_IdOrder is dereferenced only when isCheckOrder is set. A
            // patient in bed 2 reads like "#1 bed 2 order [4,9] patience 0.50".
            out +=
                fmt::format("; #{} {}{}{}{} patience {:.2f}", cus->Index,
                            cus->id_Bed > 0 ? "bed " + std::to_string(cus->id_Bed)
                                            : std::string(cus->isInBar ? "waiting" : "walking"),
                            cus->isCheckOrder ? " order [" + Ids(*cus->Lst_IdOrder) + "]" : "",
                            cus->Lst_OrderCheck.empty() ? "" : " checkup [" + Ids(cus->Lst_OrderCheck) + "]",
                            cus->isLeave ? " leaving" : "", cus->_fillAmount);
        }
    if (game::DevicesController* registry = game::DevicesController::Instance())
        for (int id : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 24, 27, 28, 29, 30, 31})
            if (const game::Devices* d = registry->GetDevice(id))
                out += fmt::format("; device {} unlocked {} ready {} work {} finish {} stock {}", id,
                                   d->isUnlock, d->_isReady, d->_isWork, d->_isFinish, d->_Min);
    if (game::NurseJobHook* nurse = game::NurseJobHook::Current())
        out += "; nurse queue [" + Ids(nurse->_l_End()) + "]";
    if (game::GameController* driver = game::GameController::Instance())
        if (game::NurseMovementHooks* nurse = driver->_NurseMovement.Get())
            out += " tray [" + Ids(nurse->TrayItems()) + "]";
    return out;
}

// Lives across scenes and goes round the loop by taps: map, level popup, goal popup, level, end popup;
// in a pull-pin level it plays the pins.
// Says each level's result as its end popup opens, and at the end of the run what a level still running
// waits on.
class AutoPlayDriver final : public engine::ComponentOf<AutoPlayDriver> {
public:
    const char* TypeName() const override { return "AutoPlayDriver"; }

    AutoPlayDriver() { player_.shop = true; }

protected:
    void Update() override {
        // Each mini-game branch returns early, so neither the loop player nor Watch runs during
        // it, and the level fields below keep their values.
        if (game::PullPinPlayer::Playing()) {
            pullPin_.Step();
            care_.Step();
            return;
        }
        if (game::DrawPlayer::Playing()) {
            draw_.Step();
            return;
        }
        if (game::RunPlayer::Playing()) {
            run_.Step();
            return;
        }
        player_.Step();
        Watch();
    }

    void OnApplicationQuit() override {
        // A level in progress is logged with what it waits on; with no level, the popups on screen
        // are logged instead. Watch clears playing_ once it has reported a level, so a finished
        // one falls under the second case.
        if (playing_ && !game::GameSetting::isEndGame)
            Report("running", fmt::format(" waiting: {}", Waiting()));
        else if (!playing_)
            Report("none", fmt::format(" waiting: {}", OnScreen()));
    }

    // Outside a level: the popups shown, top last.
    static std::string OnScreen() {
        std::string out = "popups [";
        if (game::UIController* opener = game::UIController::Instance())
            for (const auto& handle : opener->lstPopupShow)
                if (const engine::GameObject* popup = handle.Get()) out += popup->name() + " ";
        return out + "]";
    }

private:
    // The level's three goals that the score reached.
    static int Stars() {
        const int score = game::GameController::ScoreOfGoalType();
        int stars = 0;
        // A goal of 0 or less earns nothing, whatever the score. Each test adds 0 or 1: goals 100,
        // 200 and 0 with a score of 250 give 2.
        for (int goal : {game::GameSetting::Goal1, game::GameSetting::Goal2, game::GameSetting::Goal3})
            stars += goal > 0 && score >= goal;
        return stars;
    }

    void Watch() {
        game::GameController* driver = game::GameController::Instance();
        if (driver && game::GameSetting::isPlayGame && !game::GameSetting::isEndGame) {
            // Taken only on the level's first frame seen here, while playing_ is still false.
            // Report subtracts it, so 40 at the start and 65 at the end logs taps=25.
            if (!playing_) tapsAtStart_ = player_.level.taps;
            playing_ = true;
            // Copied on each running frame, so Report needs no live controller to give the last
            // play time.
            time_ = driver->_TimePlay;
            return;
        }
        if (!playing_) return;
        const bool won = game::GameWinController::Instance() != nullptr;
        // The level can be over before its popup is there. Until one of the two controllers exists
        // the result is unknown, so playing_ stays true and the next frame looks again.
        if (!won && !game::GameLoseController::Instance()) return;
        // Without this, each frame with the popup still open would log the same result again.
        playing_ = false;
        Report(won ? "won" : "lost", "");
    }

    void Report(const char* result, const std::string& more) {
        ENGINE_LOG_INFO(
            kCategory,
            "result level={} hospital={} result={} score={} goal={} mode={} time={:.1f} taps={} stars={}{}",
            game::GameSetting::Num_Levels, game::GameSetting::IDHospital(), result,
            game::GameController::ScoreOfGoalType(), game::GameController::GoalInForce(),
            game::GameSetting::Mode, time_, player_.level.taps - tapsAtStart_, Stars(), more);
    }

    game::LoopPlayer player_;
    game::PullPinPlayer pullPin_;
    game::CarePlayer care_;
    game::DrawPlayer draw_;
    game::RunPlayer run_;
    bool playing_ = false;
    float time_ = 0;
    int tapsAtStart_ = 0;
};

}  // namespace

void InstallAutoPlay() {
    auto* object = engine::GameObject::Create("AutoPlay");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<AutoPlayDriver>();
}

}  // namespace app
