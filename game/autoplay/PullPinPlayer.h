#pragma once
// Plays a pull-pin level as a person would, through taps only: once the intro opens play it taps the
// pins one after another in an order, a second and a half apart, and watches what falls; on the lose
// popup it taps Retry and tries the next order (every order of the pins in turn, then round again, as
// spawn draws differ between tries); on the win popup it taps the claim of the layout shown. A tap on
// a pin is a pointer press and release at a point of its collider, as a mouse click in the window
// gives. Used by the minigame tests and the executable's --autoplay; needs no test framework. Main
// thread only, stepped once a frame.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/minigames/PullPinBase.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/PullPinPieces.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"

namespace game {

class PullPinPlayer {
public:
    // Seconds between two pin taps, and before a popup's button is tapped.
    float gap = 1.5f;
    float look = 0.6f;
    int attempts = 0, retries = 0, claims = 0, taps = 0;

    static bool Playing() { return game::PullPinGameController::Instance() != nullptr; }

    void Step() {
        const float dt = engine::Time::unscaledDeltaTime();
        if (game::UIGameWinPullPin* win = game::UIGameWinPullPin::Instance()) {
            if (Wait(dt)) return;
            for (const char* field : {"btnClaim", "btnClaim2"})
                if (engine::Button* b = LoopPlayer::ButtonField(win, field); LoopPlayer::Usable(b)) {
                    if (LoopPlayer::TapUi(b->gameObject())) ++claims, waited_ = 0;
                    return;
                }
            return;
        }
        if (game::UIGameLosePullPin* lose = game::UIGameLosePullPin::Instance()) {
            if (Wait(dt)) return;
            engine::Button* retry = LoopPlayer::ButtonField(lose, "btnRetry");
            if (LoopPlayer::Usable(retry) && LoopPlayer::TapUi(retry->gameObject())) {
                ++retries;
                NextOrder();
            }
            return;
        }
        waited_ = 0;
        game::PullPinGameController* host = game::PullPinGameController::Instance();
        game::PullPinBase* level = game::PullPinBase::Instance();
        if (!host || !level || !host->isPLay || host->isPause || host->isWin || host->isLose) {
            since_ = 0;
            return;
        }
        if (level->Id() != levelId_) {
            levelId_ = level->Id();
            next_ = 0;
            ++attempts;
            if (order_.size() != level->lstPin.size()) {
                order_.resize(level->lstPin.size());
                std::iota(order_.begin(), order_.end(), 0);
            }
        }
        since_ += engine::Time::deltaTime();
        if (since_ < gap || next_ >= order_.size()) return;
        since_ = 0;
        game::PullPinCrossbar* pin = level->lstPin[order_[next_++]].Get();
        if (!pin || pin->isStart) return;
        AutoPlayer::TapNow(pin->gameObject());
        ++taps;
    }

private:
    bool Wait(float dt) {
        waited_ += dt;
        return waited_ < look;
    }

    void NextOrder() {
        waited_ = 0;
        if (!std::next_permutation(order_.begin(), order_.end())) std::sort(order_.begin(), order_.end());
    }

    std::vector<size_t> order_;
    size_t next_ = 0;
    engine::ObjectId levelId_ = 0;
    float since_ = 0, waited_ = 0;
};

}  // namespace game
