#pragma once
// The tween service: makes tweens and kills them by target or id. Each tween runs on game time unless
// SetClock(Clock::Real) says otherwise, uses kDefaultEase unless told, holds its target by id and stops
// without further callbacks once the target is gone. A zero duration applies the end value on the first
// step. A tween made during a frame first advances in that frame's late hook (after LateUpdate); one
// made by a tween callback waits for the next frame. Main thread only.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueNode.h"

namespace engine {

// Shortest: each Euler angle turns by at most half a turn. Full: by the plain difference, so
// 0 to 720 spins twice.
enum class RotateMode { Shortest, Full };
enum class PathSpace { World, Local };

class Tweens {
public:
    // Transform tweens: their target is the object, which Kill(object) finds them by.
    static Tween Move(GameObject* target, Vec3 to, float duration);
    static Tween MoveX(GameObject* target, float to, float duration);
    static Tween MoveY(GameObject* target, float to, float duration);
    static Tween MoveLocal(GameObject* target, Vec3 to, float duration);
    static Tween MoveLocalX(GameObject* target, float to, float duration);
    static Tween MoveLocalY(GameObject* target, float to, float duration);
    // At `speed` units per second, linear unless told otherwise; the move ends exactly on `to`.
    // A speed of 0 or below makes no tween (logged).
    static Tween MoveSpeed(GameObject* target, Vec3 to, float speed);
    static Tween MoveLocalSpeed(GameObject* target, Vec3 to, float speed);
    static Tween Scale(GameObject* target, Vec3 to, float duration);
    static Tween Scale(GameObject* target, float to, float duration);  // all three axes
    static Tween RotateLocal(GameObject* target, Vec3 eulerTo, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // From where the object is when the tween starts, through every point.
    static Tween Path(GameObject* target, std::vector<Vec3> points, float duration,
                      PathSpace space = PathSpace::World, int resolution = 10);
    static Tween PunchScale(GameObject* target, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakeScale(GameObject* target, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(GameObject* target, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // Values handed to a setter on every step (counters, bars, anything without its own tween).
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Int(int from, int to, float duration, std::function<void(int)> setter);
    // Any module's property: read when the tween starts, written on every step; stops with `target`.
    template <class T>
    static Tween To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T to, float duration) {
        return Adopt(std::make_unique<ValueNode<T>>(std::move(getter), std::move(setter), to, to, duration),
                     target);
    }
    // A colour's alpha alone (sprite and other fades).
    static Tween Alpha(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                       float to, float duration);
    // `fn` after `delay`, as the tween's completion callback.
    static Tween DelayedCall(float delay, std::function<void()> fn, Clock clock = Clock::Game);
    static Sequence NewSequence();

    // Kill the root tweens with this target (a sequence counts when any of its parts has it).
    static int Kill(const Object* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int ActiveCount();
    // Drops every tween at once; for tests and teardown.
    static void Clear();

    // Registers a node made elsewhere (UI tweens) and returns its handle.
    static Tween Adopt(std::unique_ptr<TweenNode> node, const Object* target);
};

}  // namespace engine
