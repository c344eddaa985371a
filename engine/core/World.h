#pragma once
// The frame loop. One frame, in this order:
//   1. time advances by the step; pending scene loads (see Scene.h); input (Hooks::beforeUpdate; the
//      platform layer polls it before Step),
//   2. Start of components enabled since the last Start pass,
//   3. FixedUpdate, as many fixed steps as game time allows (Hooks::afterFixedStep after each),
//   4. Update,
//   5. routines (waits for seconds, frames, conditions), in the order they were started, then timed
//      calls (Timers::Tick),
//   6. LateUpdate,
//   7. tweens and other late hooks (Hooks::lateFrame),
//   8. render (Hooks::render), then end-of-frame routines, then Hooks::endOfFrame,
//   9. the destruction sweep.
// Update, FixedUpdate and LateUpdate run in tree order (scenes in load order, the persistent root
// last; roots, depth first, components in attach order) over the components that were started and
// enabled when the frame's pass list was made, after step 2: components added or enabled later first
// run in the next frame, and ones disabled or destroyed meanwhile are skipped. The same inputs
// therefore always give the same run. Main thread only.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class World {
public:
    // Runs one frame of `realDelta` seconds (the game step is realDelta * timeScale).
    static void Step(float realDelta);
    // Tears down every scene and the persistent root (OnDisable/OnDestroy run), clears routines, timers,
    // pending loads, scene subscribers and time, and emits Hooks::reset so other engine modules drop
    // their own state (tweens, pressed pointers). For tests and quit. Scene registrations and hooks stay
    // (engine modules connect to the hooks once), so a test that connects to a hook disconnects itself.
    static void Reset();
    // The application messages, to every component of every active object.
    static void ApplicationPause(bool paused);
    static void ApplicationFocus(bool focused);
    static void ApplicationQuit();
    static bool isQuitting();

    // Hooks the other engine parts hang on the loop (tweens, physics, render, input). A listener that
    // throws is logged and the frame goes on.
    struct Hooks {
        Signal<> beforeUpdate;    // input dispatch
        Signal<> afterFixedStep;  // physics
        Signal<> lateFrame;       // tweens
        Signal<> render;
        Signal<> endOfFrame;
        Signal<> reset;  // World::Reset, after the teardown: module state that outlives objects
    };
    static Hooks& hooks();

    // Changes whenever objects are made, moved, reordered, activated, deactivated or deleted, or
    // components are attached, enabled, disabled or started: what is cached from a walk of the tree
    // holds while this stays the same.
    static std::uint64_t TreeVersion();
    // The same, scoped to what a walk from `object` reads. PlaceVersion: the object itself and the objects
    // above it (their activation, parents, order and components). SubtreeVersion: that and everything
    // below the object. A change elsewhere in the world moves neither.
    static std::uint64_t PlaceVersion(const GameObject& object);
    static std::uint64_t SubtreeVersion(const GameObject& object);

    // Visits every object of every loaded scene (persistent last), depth first; includeInactive or not.
    // fn must not add, move or destroy objects.
    static void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true);

private:
    // A started, enabled component and its id (which still finds it once pointers may dangle).
    using PassEntry = std::pair<Component*, ObjectId>;
    static void CollectPassList(GameObject& object, std::vector<PassEntry>& out);
    static void RunPass(void (Component::*message)(), const char* what);
    static void RunFixedSteps();
    static void DestroyEverything();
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
