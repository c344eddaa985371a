#pragma once
// Plays the ambulance runner as a person would: taps Play on the start screen, then steers the ambulance
// away from obstacles and towards pickups, one lane at a time, by touching the lane areas (real pointer input
// at their screen positions, as a finger or a mouse in the window gives). On the lose popup it continues when
// the gems are there and quits otherwise; on the win popup it continues for another run until `runs` runs are
// won, then quits. Used by the minigame tests and the executable's --autoplay; needs no test framework. Main
// thread, stepped once a frame.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/GameUtils.h"
#include "game/minigames/run/RunPopups.h"
#include "game/minigames/run/Runner.h"

namespace game {

class RunPlayer {
public:
    float look = 0.6f;    // seconds a popup is looked at before a tap
    float danger = 4.5f;  // an obstacle nearer than this ahead is avoided
    float reach = 7.f;    // a pickup nearer than this ahead is sought
    int runs = 1;         // runs to win before quitting
    bool steer = true;    // off: the ambulance stays in its lane (to show a crash)
    int wins = 0, crashes = 0, continues = 0, presses = 0, plays = 0;

    static bool Playing() { return game::MiniGameRunController::Instance() != nullptr; }

    void Step() {
        const float dt = engine::Time::unscaledDeltaTime();
        if (held_) {
            engine::Input::PointerUp(engine::Input::mousePosition());
            held_ = false;
            return;
        }
        if (game::NextMinigameRun* win = game::NextMinigameRun::Instance()) {
            if (!counted_) ++wins, counted_ = true;
            if ((waited_ += dt) < look) return;
            engine::Button* button = LoopPlayer::ButtonField(win, wins >= runs ? "btnQuit" : "btnClaim");
            if (LoopPlayer::Usable(button) && LoopPlayer::TapUi(button->gameObject())) waited_ = 0;
            return;
        }
        counted_ = false;
        if (game::LoseMinigameRun* lose = game::LoseMinigameRun::Instance()) {
            if (!crashed_) ++crashes, crashed_ = true;
            if ((waited_ += dt) < look) return;
            const game::MiniGameRunController* c = game::MiniGameRunController::Instance();
            const bool pay = c && game::GameUtils::CheckEnoughGem(c->gemRetry);
            engine::Button* button = LoopPlayer::ButtonField(lose, pay ? "btnCountinue" : "btnQuit");
            if (LoopPlayer::Usable(button) && LoopPlayer::TapUi(button->gameObject())) {
                waited_ = 0;
                if (pay) ++continues;
            }
            return;
        }
        crashed_ = false;
        waited_ = 0;
        game::MiniGameRunController* c = game::MiniGameRunController::Instance();
        if (!c || !c->Started()) return;
        if (c->isPauseGame) {
            engine::GameObject* play = c->btnPlay.Get();
            auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
            if (LoopPlayer::Usable(button) && !(c->imgBlur && c->imgBlur->activeInHierarchy()) &&
                LoopPlayer::TapUi(play))
                ++plays;
            return;
        }
        if (!steer || c->isWin || c->lanes.Moving()) return;
        const int here = Lane(*c);
        const int want = Choose(*c, here);
        if (want == here) return;
        Press(*c, want > here ? here + 1 : here - 1);
    }

private:
    static constexpr float kContact = 2.1f;  // how near the ambulance's centre an item touches it
    static constexpr int kSteps = 7;         // lane moves looked ahead

    static int Lane(const game::MiniGameRunController& c) {
        int best = 1;
        for (int lane = 2; lane <= 3; ++lane)
            if (std::fabs(c.LanePoint(lane).y - c.lanes.y) < std::fabs(c.LanePoint(best).y - c.lanes.y))
                best = lane;
        return best;
    }

    // The next lane by a short look ahead: every sequence of lane moves over the next kSteps moves is
    // played against the items as they come; the best survives longest, then collects most, then ends
    // in the middle lane (where both ways out are). Only its first move is made.
    int Choose(const game::MiniGameRunController& c, int here) const {
        const game::SpawnItemMinigameRun* spawner = game::SpawnItemMinigameRun::Instance();
        const engine::GameObject* car = c.objCus.Get();
        if (!spawner || !car) return here;
        const float x = car->transform().position().x;
        struct Ahead {
            int lane;
            float dx;
            bool die;
        };
        std::vector<Ahead> items;
        for (const auto& handle : spawner->lstItemSpawn) {
            const game::ItemSpawn* item = handle ? handle->GetComponent<game::ItemSpawn>() : nullptr;
            if (!item || item->taken) continue;
            const float dx = item->transform().position().x - x;
            if (dx > -kContact)
                items.push_back({item->inline_, dx, item->gameObject()->CompareTag("ItemDie")});
        }
        const float run = c.speedItem * game::RunnerLanes::kMove;  // road passing during one move
        float best = -1;
        int first = here;
        int plans = 1;
        for (int i = 0; i < kSteps; ++i) plans *= 3;
        for (int plan = 0; plan < plans; ++plan) {
            int lane = here, code = plan, survived = 0, collected = 0, moves = 0, start = here;
            bool alive = true;
            for (int k = 0; k < kSteps && alive; ++k, code /= 3) {
                const int next = lane + code % 3 - 1;
                if (next < 1 || next > 3) {
                    alive = false, survived = -1;
                    break;
                }
                if (k == 0) start = next;
                moves += next != lane;
                for (const Ahead& item : items) {
                    if (item.lane != lane && item.lane != next) continue;
                    const float nearEnd = item.dx - run * static_cast<float>(k + 1), farEnd = nearEnd + run;
                    if (nearEnd < kContact && farEnd > -kContact) {
                        if (item.die)
                            alive = false;
                        else
                            ++collected;
                    }
                }
                if (alive) ++survived, lane = next;
            }
            if (survived < 0) continue;
            const float score = static_cast<float>(survived) * 1000 + static_cast<float>(collected) * 10 +
                                (lane == 2 ? 1.f : 0.f) - 0.1f * static_cast<float>(moves);
            if (score > best) best = score, first = start;
        }
        return first;
    }

    void Press(const game::MiniGameRunController& c, int lane) {
        const engine::Handle<engine::GameObject>& area = lane == 1 ? c.btn1 : (lane == 2 ? c.btn2 : c.btn3);
        const engine::Camera* camera = engine::Camera::main();
        if (!area || !camera) return;
        const engine::Vec3 at = area->transform().position();
        engine::Input::PointerDown(camera->WorldToScreenPoint({0, at.y, 0}));
        held_ = true;
        ++presses;
    }

    float waited_ = 0;
    bool held_ = false, counted_ = false, crashed_ = false;
};

}  // namespace game
