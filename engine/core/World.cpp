#include "engine/core/World.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

namespace engine {
namespace {

constexpr const char* kCategory = "World";
constexpr double kFixedSlack = 1e-6;
constexpr int kTeardownRounds = 8;   // OnDestroy may make objects; stop chasing them after this

struct State {
    bool stepping = false;
    bool quitting = false;
    double fixedClock = 0;   // game time reached by the fixed steps
    std::vector<ObjectId> passList;
};

State& S() {
    static State state;
    return state;
}

void Visit(GameObject& g, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !g.activeSelf()) return;
    fn(g);
    for (int i = 0; i < g.childCount(); ++i) Visit(*g.GetChild(i), fn, includeInactive);
}

std::vector<Handle<GameObject>> ActiveObjects() {
    std::vector<Handle<GameObject>> out;
    World::ForEachObject([&](GameObject& g) { out.emplace_back(&g); }, false);
    return out;
}

// A throwing listener is logged and the frame goes on: an exception that left Step would end the game.
void EmitGuarded(const Signal<>& signal, const char* what) {
    try {
        signal.Emit();
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "{} hook threw: {}", what, ex.what());
    } catch (...) {
        ENGINE_LOG_ERROR(kCategory, "{} hook threw", what);
    }
}

}  // namespace

World::Hooks& World::hooks() {
    static Hooks hooks;
    return hooks;
}

void World::CollectPassList(GameObject& object, std::vector<ObjectId>& out) {
    if (!object.activeSelf()) return;
    for (auto& c : object.components_)
        if (c->started_ && c->enabledCalled_) out.push_back(c->Id());
    for (auto& child : object.children_) CollectPassList(*child, out);
}

void World::RunPass(void (Component::*message)(), const char* what) {
    for (ObjectId id : S().passList) {
        Object* o = Object::Find(id);
        if (!o || o->IsDestroying()) continue;
        auto* c = static_cast<Component*>(o);
        if (!c->enabledCalled_) continue;
        try {
            (c->*message)();
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR(kCategory, "{} of {} on '{}' threw: {}", what, c->TypeName(), c->name(), ex.what());
        } catch (...) {
            ENGINE_LOG_ERROR(kCategory, "{} of {} on '{}' threw", what, c->TypeName(), c->name());
        }
    }
}

void World::RunFixedSteps() {
    State& s = S();
    const double now = Time::Now(Clock::Game) + kFixedSlack;
    for (;;) {
        const double step = Time::fixedDeltaTime();
        if (s.fixedClock + step > now) break;
        s.fixedClock += step;
        Time::SetInFixedTimeStep(true);
        RunPass(&Component::FixedUpdate, "FixedUpdate");
        Time::SetInFixedTimeStep(false);
        EmitGuarded(hooks().afterFixedStep, "afterFixedStep");
    }
}

void World::Step(float realDelta) {
    State& s = S();
    if (s.stepping) {
        ENGINE_LOG_ERROR(kCategory, "Step called from inside a frame; ignored");
        return;
    }
    s.stepping = true;
    Time::BeginFrame(realDelta);
    SceneManager::ProcessPending();
    EmitGuarded(hooks().beforeUpdate, "beforeUpdate");
    Lifecycle::RunStarts();
    s.passList.clear();
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->roots_) CollectPassList(*root, s.passList);
    RunFixedSteps();
    RunPass(&Component::Update, "Update");
    RoutineRunner::ResumePass();
    Timers::Tick();
    RunPass(&Component::LateUpdate, "LateUpdate");
    EmitGuarded(hooks().lateFrame, "lateFrame");
    EmitGuarded(hooks().render, "render");
    RoutineRunner::EndOfFramePass();
    EmitGuarded(hooks().endOfFrame, "endOfFrame");
    Lifecycle::Sweep();
    s.stepping = false;
}

void World::DestroyEverything() {
    for (int round = 0; round < kTeardownRounds; ++round) {
        bool any = false;
        for (Scene* scene : SceneManager::LoadedScenes()) {
            std::vector<GameObject*> roots;
            for (auto& r : scene->roots_) roots.push_back(r.get());
            for (GameObject* r : roots) Destroy(r);
            any = any || !roots.empty();
        }
        Lifecycle::Sweep();
        if (!any) break;
    }
}

void World::Reset() {
    State& s = S();
    if (s.stepping) {
        ENGINE_LOG_ERROR(kCategory, "Reset called from inside a frame; ignored");
        return;
    }
    DestroyEverything();
    RoutineRunner::Clear();
    Timers::Clear();
    EmitGuarded(hooks().reset, "reset");
    SceneManager::Clear();
    Lifecycle::Clear();
    Time::Reset();
    s.fixedClock = 0;
    s.quitting = false;
    s.passList.clear();
}

void World::ApplicationPause(bool paused) {
    for (auto& h : ActiveObjects())
        if (GameObject* g = h.Get()) g->BroadcastApplicationPause(paused);
}

void World::ApplicationFocus(bool focused) {
    for (auto& h : ActiveObjects())
        if (GameObject* g = h.Get()) g->BroadcastApplicationFocus(focused);
}

void World::ApplicationQuit() {
    S().quitting = true;
    for (auto& h : ActiveObjects())
        if (GameObject* g = h.Get()) g->BroadcastApplicationQuit();
}

bool World::isQuitting() { return S().quitting; }

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->roots()) Visit(*root, fn, includeInactive);
}

}  // namespace engine
