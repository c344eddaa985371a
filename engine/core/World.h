#pragma once
// The frame loop. One frame, in this order:
//   1. pending scene switches, input (the platform layer polls it before Step),
//   2. FixedUpdate, as many fixed steps as game time allows (physics hooks run after each),
//   3. Start of components that have not started, then Update (tree order: roots, depth first),
//   4. routines (waits for seconds, frames, conditions) and timed calls (Timers::Tick),
//   5. LateUpdate,
//   6. tweens and other late hooks (Hooks::lateFrame),
//   7. render (Hooks::render), then end-of-frame routines,
//   8. the destruction sweep.
// Components added during a pass first run in the next frame's pass.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class World {
public:
    // Runs one frame of `realDelta` seconds (the game step is realDelta * timeScale).
    static void Step(float realDelta);
    // Tears down every scene and the persistent root, clears timers and time. For tests and quit.
    static void Reset();
    // The application messages, to every component of every loaded object.
    static void ApplicationPause(bool paused);
    static void ApplicationFocus(bool focused);
    static void ApplicationQuit();
    static bool isQuitting();

    // Hooks the other engine parts hang on the loop (tweens, physics, render, input).
    struct Hooks {
        Signal<> beforeUpdate;   // input dispatch
        Signal<> afterFixedStep; // physics
        Signal<> lateFrame;      // tweens
        Signal<> render;
        Signal<> endOfFrame;
    };
    static Hooks& hooks();

    // Visits every object of every loaded scene (persistent last), depth first; includeInactive or not.
    static void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true);
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::ForEachObject(
        [&](GameObject& g) {
            if (found) return;
            if (!includeInactive && !g.activeInHierarchy()) return;
            if (auto* c = g.GetComponent<T>()) found = c;
        },
        true);
    return found;
}

}  // namespace engine
