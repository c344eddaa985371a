// One nurse path query (best of three shortest paths) on hospital 6's waypoint graph, between the two
// nodes farthest apart in hops. The graph's size comes from the layout (it grows as devices get stops of
// their own) and is reported as a counter.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/nurse/NurseLayout.h"
#include "game/nurse/PathfinderController.h"

namespace {

void BM_NursePathQuery(benchmark::State& state) {
    engine::World::Reset();
    auto layout = game::NurseLayout::Load(6);
    if (!layout || layout->waypoints.size() < 2) {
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
    const int count = static_cast<int>(layout->waypoints.size());
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            if (auto path = finder->FindShortestPath(a, b); path.size() > longest) {
                longest = path.size();
                from = a;
                to = b;
            }
    for (auto _ : state) benchmark::DoNotOptimize(finder->FindBestOfMultiplePaths(from, to, 3));
    state.counters["path_nodes"] = static_cast<double>(longest);
    state.counters["graph_nodes"] = count;
    engine::World::Reset();
}
BENCHMARK(BM_NursePathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
