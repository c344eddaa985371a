// One nurse path query (best of three shortest paths) on hospital 6's 42-node waypoint graph, between
// the two nodes farthest apart in hops.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/nurse/NurseLayout.h"
#include "game/nurse/PathfinderController.h"

namespace {

void BM_NursePathQuery42Nodes(benchmark::State& state) {
    engine::World::Reset();
    auto layout = game::NurseLayout::Load(6);
    if (!layout || layout->waypoints.size() != 42) {
        state.SkipWithError("hospital 6 layout missing");
        return;
    }
    engine::GameObject* root = engine::GameObject::Create("Hospital");
    auto* finder = engine::GameObject::Create("Nurse", root)->AddComponent<game::PathfinderController>();
    for (const engine::Vec3& p : layout->waypoints) {
        engine::GameObject* node = engine::GameObject::Create("Point", root);
        node->transform().SetPosition(p);
        finder->nodes.push_back(node);
    }
    finder->connections = layout->connections;
    finder->BuildGraph();
    int from = 0, to = 0;
    std::size_t longest = 0;
    for (int a = 0; a < 42; ++a)
        for (int b = 0; b < 42; ++b)
            if (auto path = finder->FindShortestPath(a, b); path.size() > longest) {
                longest = path.size();
                from = a;
                to = b;
            }
    for (auto _ : state) benchmark::DoNotOptimize(finder->FindBestOfMultiplePaths(from, to, 3));
    state.counters["path_nodes"] = static_cast<double>(longest);
    engine::World::Reset();
}
BENCHMARK(BM_NursePathQuery42Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
