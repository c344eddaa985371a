#pragma once
// Plays an old-generation care scene as a person would, by pointer presses, moves and releases
// delivered to whatever is on top: it waits for the hint hand, takes the point the hand rests on and
// does what its role asks (a tap on a tap scene's point or a baby role; a press held until the role is
// done; the tool carried to its target, rubbed there until it counts enough, or released on it;
// strokes left and right; an item picked from the tray and carried over). In a drag scene it takes the
// tool the hand slides from and drags it onto the target the hand slides to. The win popup is left to
// PullPinPlayer, which claims it. Used by the minigame tests and the executable's --autoplay; needs no test
// framework. Main thread only, stepped once a frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/care/BabyCare.h"
#include "game/minigames/care/CareController.h"
#include "game/minigames/care/DragStep.h"

namespace game {

class CarePlayer {
public:
    float look = 0.4f;  // seconds the hand is watched before acting
    int gestures = 0;

    static bool Playing() {
        return game::MiniGameManager::Instance() != nullptr ||
               game::MiniGamePlayController::Instance() != nullptr;
    }

    void Step() {
        if (game::MiniGamePlayController* controller = game::MiniGamePlayController::Instance()) {
            Drag(*controller);
            return;
        }
        game::MiniGameManager* manager = game::MiniGameManager::Instance();
        if (!manager) return;
        if (point_) {
            Continue();
            return;
        }
        engine::GameObject* hand = manager->animHand.Get();
        if (!hand || !hand->activeInHierarchy()) {
            watched_ = 0;
            return;
        }
        watched_ += engine::Time::deltaTime();
        if (watched_ < look) return;
        watched_ = 0;
        if (game::PointClickBase* p = Under(*manager, *hand)) Begin(p);
    }

private:
    // A drag scene: the waiting step whose tool shows, dragged by the mouse onto its target.
    void Drag(game::MiniGamePlayController& controller) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const auto screen = [camera](engine::Vec3 world) { return camera->WorldToScreenPoint(world); };
        if (game::ActionMinigame* step = drag_.Get()) {
            ++frame_;
            constexpr int kTravel = 30;
            if (step->isTriggerStart || frame_ > kTravel + 10) {
                engine::Input::PointerUp(engine::Input::mousePosition());
                drag_ = nullptr;
                return;
            }
            const float t = std::min(1.f, static_cast<float>(frame_) / kTravel);
            engine::Input::PointerMove({from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t});
            return;
        }
        engine::GameObject* hand = controller.objHand.Get();
        if (engine::Input::GetMouseButton(0) || !hand || !hand->activeInHierarchy()) {
            watched_ = 0;
            return;
        }
        watched_ += engine::Time::deltaTime();
        if (watched_ < look) return;
        watched_ = 0;
        for (game::ActionMinigame* step :
             controller.gameObject()->GetComponentsInChildren<game::ActionMinigame>()) {
            if (step->isTriggerStart || !step->gameObject()->activeInHierarchy() || !step->objCollider)
                continue;
            drag_ = step;
            frame_ = 0;
            ++gestures;
            from_ = screen(step->transform().position());
            to_ = screen(step->objCollider->transform().position());
            engine::Input::PointerDown(from_);
            return;
        }
    }

    enum class Kind { Tap, Hold, Carry, Rub, Strokes, Pick };

    static Kind KindOf(const game::PointClickBase& point) {
        using P = game::PointClick;
        const auto* baby = dynamic_cast<const game::BabyPoint*>(&point);
        if (!baby) return Kind::Tap;
        const game::BabyPoint& p = *baby;
        const P c = p.pointClick;
        const int id = p.idCLick;
        if (dynamic_cast<const game::CsMinigameBaby1*>(&p)) {
            if (c == P::POINT1 || (c == P::POINT4 && id == 1)) return Kind::Rub;
            if (c == P::POINT4) return Kind::Tap;
            return c == P::POINT5 ? Kind::Pick : Kind::Carry;
        }
        if (dynamic_cast<const game::CsMinigameBaby2*>(&p)) {
            if (c == P::POINT1 || c == P::POINT3) return Kind::Hold;
            return (c == P::POINT2 && id == 1) || (c == P::POINT4 && id == 0) ? Kind::Rub : Kind::Carry;
        }
        if (c == P::POINT2) return Kind::Strokes;
        return c == P::POINT4 ? Kind::Tap : Kind::Carry;
    }

    // The unfinished point of the tap lists nearest the hand, with its button showing (a tap point's
    // also enabled).
    static game::PointClickBase* Under(game::MiniGameManager& manager, engine::GameObject& hand) {
        game::PointClickBase* best = nullptr;
        float nearest = 1e9f;
        const engine::Vec3 at = hand.transform().position();
        for (int list = 1; list <= 5; ++list)
            for (const auto& handle : manager.Clicks(list)) {
                game::PointClickBase* p = handle.Get();
                if (!p || p->isComplete || !p->btnClick || !p->btnClick->gameObject()->activeInHierarchy())
                    continue;
                if (!dynamic_cast<game::BabyPoint*>(p) && !p->btnClick->IsInteractable()) continue;
                const engine::Vec3 d = p->transform().position() - at;
                const float distance = std::sqrt(d.x * d.x + d.y * d.y);
                if (distance < nearest) nearest = distance, best = p;
            }
        return best;
    }

    static engine::Vec2 ScreenOf(const engine::GameObject* object) {
        auto* rect = engine::RectTransform::Of(const_cast<engine::GameObject*>(object));
        engine::Vec2 c[4];
        rect->GetScreenCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static void Send(engine::PointerPhase phase, engine::Vec2 at) {
        engine::EventSystem::Dispatch({0, phase, at});
    }

    void Begin(game::PointClickBase* p) {
        point_ = p;
        kind_ = KindOf(*p);
        frame_ = 0;
        ++gestures;
        from_ = ScreenOf(p->btnClick->gameObject());
        if (kind_ == Kind::Pick)
            for (int i = 0; i < p->btnClick->gameObject()->childCount(); ++i) {
                engine::GameObject* item = p->btnClick->gameObject()->GetChild(i);
                auto* picture = item->GetComponent<engine::Image>();
                if (item->GetComponent<game::StepID>() && picture && picture->enabled()) {
                    from_ = ScreenOf(item);
                    break;
                }
            }
        const auto* baby = dynamic_cast<const game::BabyPoint*>(p);
        to_ = baby && baby->endPoint ? ScreenOf(baby->endPoint->gameObject()) : from_;
        at_ = from_;
        Send(engine::PointerPhase::Down, at_);
        if (kind_ == Kind::Tap) {
            Send(engine::PointerPhase::Up, at_);
            point_ = nullptr;
        }
    }

    void Move(engine::Vec2 to) {
        at_ = to;
        Send(engine::PointerPhase::Move, at_);
    }
    void End() {
        Send(engine::PointerPhase::Up, at_);
        point_ = nullptr;
    }

    // One frame of the gesture begun.
    void Continue() {
        game::PointClickBase* p = point_.Get();
        ++frame_;
        if (!p || frame_ > kGiveUp) return End();
        constexpr int kTravel = 20;
        switch (kind_) {
            case Kind::Hold:
                if (p->isComplete) End();
                return;
            case Kind::Strokes:
                // Strokes turn about where the tool lies: small steps right, then left, and again.
                Move({at_.x + ((frame_ / 3) % 2 ? -8.f : 8.f), at_.y});
                if (p->isComplete) End();
                return;
            default:
                break;
        }
        if (frame_ <= kTravel) {
            const float t = static_cast<float>(frame_) / kTravel;
            Move({from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t});
            return;
        }
        if (kind_ == Kind::Rub && !p->isComplete) {
            Move({to_.x + ((frame_ % 4) < 2 ? 15.f : -15.f), to_.y});
            return;
        }
        End();
    }

    static constexpr int kGiveUp = 900;
    engine::Handle<game::PointClickBase> point_;
    engine::Handle<game::ActionMinigame> drag_;
    Kind kind_ = Kind::Tap;
    int frame_ = 0;
    engine::Vec2 from_, to_, at_;
    float watched_ = 0;
};

}  // namespace game
