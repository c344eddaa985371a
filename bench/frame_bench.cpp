// One frame of the loop over a scene of 1,000 active components with an empty Update and 100 timed
// calls waiting (none due), the steady state of a busy screen.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/core/World.h"

namespace {

class Idle : public engine::Component {
protected:
    void Update() override {}
};

void BuildScene(int objects, int componentsPerObject, int pendingCalls) {
    engine::World::Reset();
    // Ten panels of objects, as a UI tree would hold them.
    for (int panel = 0; panel < 10; ++panel) {
        engine::GameObject* root = engine::GameObject::Create("panel" + std::to_string(panel));
        for (int i = 0; i < objects / 10; ++i) {
            engine::GameObject* g = engine::GameObject::Create("item" + std::to_string(i), root);
            for (int c = 0; c < componentsPerObject; ++c) g->AddComponent<Idle>();
        }
    }
    for (int i = 0; i < pendingCalls; ++i)
        engine::Timers::After(engine::Clock::Game, 3600.f + i, [] {});
    engine::World::Step(1.f / 60);   // Start pass out of the way
}

void BM_FrameOfThousandComponents(benchmark::State& state) {
    BuildScene(500, 2, 100);
    for (auto _ : state) engine::World::Step(1.f / 60);
    state.counters["components"] = 1000;
    engine::World::Reset();
}
BENCHMARK(BM_FrameOfThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
