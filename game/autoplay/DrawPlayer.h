#pragma once
// Plays a drawing puzzle as a person would: once the demonstration is over it presses on the first
// point of a stroke it finds through the figure and drags the pointer along it, a few frames per edge,
// releasing at the end; on the lose popup it taps Retry, on the win popup its claim. The drag is real
// pointer input at screen positions, as a finger or a mouse in the window gives. Used by the minigame
// tests and the executable's --autoplay; needs no test framework. Main thread, stepped once a frame.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/minigames/draw/DrawFigures.h"
#include "game/minigames/draw/DrawPopups.h"
#include "game/minigames/draw/DrawPuzzle.h"

namespace game {

class DrawPlayer {
public:
    int framesPerEdge = 6;
    float look = 0.6f;
    int strokes = 0, retries = 0, claims = 0;
    // When set, the pointer is lifted after this many edges (to show a loss).
    int breakAfter = -1;

    static bool Playing() { return game::LineDrawControl::Instance() != nullptr; }

    void Step() {
        const float dt = engine::Time::unscaledDeltaTime();
        if (game::WinDrawControl* win = game::WinDrawControl::Instance()) {
            if ((waited_ += dt) < look) return;
            engine::Button* claim = LoopPlayer::ButtonField(win, "btnClaim");
            if (LoopPlayer::Usable(claim) && LoopPlayer::TapUi(claim->gameObject())) ++claims, waited_ = 0;
            return;
        }
        if (game::LoseDrawController* lose = game::LoseDrawController::Instance()) {
            if ((waited_ += dt) < look) return;
            engine::Button* retry = LoopPlayer::ButtonField(lose, "btnRetry");
            if (LoopPlayer::Usable(retry) && LoopPlayer::TapUi(retry->gameObject())) ++retries, waited_ = 0;
            breakAfter = -1;
            path_.clear();
            return;
        }
        waited_ = 0;
        game::LineDrawControl* screen = game::LineDrawControl::Instance();
        game::LevelDraw* level = game::LevelDraw::Instance();
        if (!screen || !level || level->Demonstrating()) return;
        if (screen->isWinGame) {
            if (!path_.empty()) engine::Input::PointerUp(Screen(path_.size() - 1, 0));
            path_.clear();
            return;
        }
        if (path_.empty()) {
            if (!Begin(*level)) return;
            engine::Input::PointerDown(Screen(0, 0));
            ++strokes;
            return;
        }
        if (++frame_ > framesPerEdge) frame_ = 1, ++edge_;
        if (edge_ + 1 >= path_.size() || (breakAfter >= 0 && static_cast<int>(edge_) >= breakAfter)) {
            engine::Input::PointerUp(Screen(edge_ < path_.size() ? edge_ : path_.size() - 1, 0));
            path_.clear();
            return;
        }
        engine::Input::PointerMove(
            Screen(edge_, static_cast<float>(frame_) / static_cast<float>(framesPerEdge)));
    }

private:
    bool Begin(game::LevelDraw& level) {
        const game::DrawFigure* figure = game::DrawFigureOf(level.id);
        if (!figure) return false;
        const std::vector<int> stroke = game::DrawStroke(*figure);
        if (stroke.empty()) return false;
        points_.clear();
        for (int id : stroke)
            for (const auto& handle : level.lstPoint)
                if (game::PointDrawControl* p = handle.Get(); p && p->idPoint == id)
                    points_.push_back(p->transform().position());
        if (points_.size() != stroke.size()) return false;
        path_ = stroke;
        edge_ = 0;
        frame_ = 0;
        return true;
    }

    // The screen position a fraction `t` of the way along edge `i` of the stroke.
    engine::Vec2 Screen(size_t i, float t) const {
        const engine::Vec3 a = points_[i], b = points_[i + 1 < points_.size() ? i + 1 : i];
        const engine::Vec3 w{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
        const engine::Camera* camera = engine::Camera::main();
        return camera ? camera->WorldToScreenPoint(w) : engine::Vec2{w.x, w.y};
    }

    std::vector<int> path_;
    std::vector<engine::Vec3> points_;
    size_t edge_ = 0;
    int frame_ = 0;
    float waited_ = 0;
};

}  // namespace game
