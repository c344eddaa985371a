/*
 * Each call checks the component, then starts on it a coroutine that takes the action and waits by
 * value, since the caller's own arguments may be gone when it resumes. The one-shot coroutine ends
 * after its action, while the repeating one has no exit of its own and must be stopped from
 * outside.
 */
#include "game/core/MonoExtensions.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

engine::Routine DelayedCall(std::function<void()> action, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (action) action();
}

engine::Routine RepeatingCall(std::function<void()> action, engine::RoutineAwaiter firstWait,
                              engine::RoutineAwaiter repeatWait) {
    engine::RoutineAwaiter wait = firstWait;
    co_await wait;
    // Each repeat wait begins after the action returns, so with waits of 0 and 1 the calls come at
    // about 0, 1 and 2 seconds, plus the time the actions take.
    for (;;) {
        if (action) action();
        wait = repeatWait;  // awaiting consumes the wait, so each round takes a fresh copy
        co_await wait;
    }
}

bool CanRunOn(const engine::Component* behaviour) {
    if (behaviour) return true;
    engine::Log::Error("core", "a real-time call was asked of an absent component");
    return false;
}

}  // namespace

engine::RoutineId MonoExtensions::InvokeSafe(engine::Component* behaviour, std::function<void()> action,
                                             float delay) {
    if (!CanRunOn(behaviour)) return {};
    return behaviour->StartRoutine(DelayedCall(std::move(action), delay));
}

engine::RoutineId MonoExtensions::InvokeRepeatingSafe(engine::Component* behaviour,
                                                      std::function<void()> action,
                                                      const engine::RoutineAwaiter& firstWait,
                                                      const engine::RoutineAwaiter& repeatWait) {
    if (!CanRunOn(behaviour)) return {};
    return behaviour->StartRoutine(RepeatingCall(std::move(action), firstWait, repeatWait));
}

}  // namespace game
