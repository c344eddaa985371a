#pragma once
// Delayed and repeating calls on real time that belong to a component, so they keep running while the
// game is paused by time scale (every one-second countdown of the screens runs on them). Each is a
// timed routine of the component: it stops when the component is destroyed or its object
// deactivated, or when the caller stops it with the returned id (Component::StopRoutine). An absent
// action only waits. Static; main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class MonoExtensions {
public:
    // Runs the action once `delay` real seconds have passed. An empty id for an absent or inactive
    // component.
    static engine::RoutineId InvokeSafe(engine::Component* behaviour, std::function<void()> action,
                                        float delay);
    // Waits `firstWait`, then runs the action and waits `repeatWait`, again and again. Countdowns pass
    // WaitForSecondsRealtime(0) and WaitForSecondsRealtime(1), made once when their screen opens; the
    // waits are copied, so nothing is allocated per repetition.
    static engine::RoutineId InvokeRepeatingSafe(engine::Component* behaviour, std::function<void()> action,
                                                 const engine::RoutineAwaiter& firstWait,
                                                 const engine::RoutineAwaiter& repeatWait);
};

}  // namespace game
