// One nurse path query (best of three shortest paths, and one shortest path) on hospital 6's waypoint
// graph, between the two nodes farthest apart in hops, against a plain shortest path (Dijkstra with a
// binary heap over the same adjacency lists and distances). The graph's size comes from the layout (it
// grows as devices get stops of their own) and is reported as a counter. Ratios are paired.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <vector>

#include "bench/Medians.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/nurse/NurseLayout.h"
#include "game/nurse/PathfinderController.h"

namespace {

// Hospital 6's graph in a path finder, and the query's two ends.
struct Graph {
    engine::GameObject* root = nullptr;
    game::PathfinderController* finder = nullptr;
    std::vector<engine::Vec3> positions;
    int from = 0, to = 0;
    std::size_t longest = 0;
};

std::unique_ptr<Graph> Hospital6() {
    engine::World::Reset();
    auto layout = game::NurseLayout::Load(6);
    if (!layout || layout->waypoints.size() < 2) return nullptr;
    auto g = std::make_unique<Graph>();
    g->root = engine::GameObject::Create("Hospital");
    g->finder = engine::GameObject::Create("Nurse", g->root)->AddComponent<game::PathfinderController>();
    for (const engine::Vec3& p : layout->waypoints) {
        engine::GameObject* node = engine::GameObject::Create("Point", g->root);
        node->transform().SetPosition(p);
        g->finder->nodes.push_back(node);
    }
    g->positions = layout->waypoints;
    g->finder->connections = layout->connections;
    g->finder->BuildGraph();
    const int count = static_cast<int>(layout->waypoints.size());
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            if (auto path = g->finder->FindShortestPath(a, b); path.size() > g->longest) {
                g->longest = path.size();
                g->from = a;
                g->to = b;
            }
    return g;
}

// The anchor: the plain shortest path, as a textbook writes it.
std::vector<int> PlainShortestPath(const Graph& g) {
    const std::vector<std::vector<int>>& adjacency = g.finder->graph;
    const std::size_t n = adjacency.size();
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<int> previous(n, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    dist[g.from] = 0;
    open.push({0.f, g.from});
    while (!open.empty()) {
        const auto [d, node] = open.top();
        open.pop();
        if (node == g.to) break;
        if (d > dist[node]) continue;
        for (int next : adjacency[node]) {
            const engine::Vec3 a = g.positions[node], b = g.positions[next];
            const float step =
                std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
            if (d + step < dist[next]) {
                dist[next] = d + step;
                previous[next] = node;
                open.push({dist[next], next});
            }
        }
    }
    std::vector<int> path;
    for (int node = g.to; node != -1; node = previous[node]) path.insert(path.begin(), node);
    return path;
}

enum class Query { BestOfThree, Shortest, Plain };

void Run(const Graph& g, Query q) {
    if (q == Query::BestOfThree)
        benchmark::DoNotOptimize(g.finder->FindBestOfMultiplePaths(g.from, g.to, 3));
    else if (q == Query::Shortest)
        benchmark::DoNotOptimize(g.finder->FindShortestPath(g.from, g.to));
    else
        benchmark::DoNotOptimize(PlainShortestPath(g));
}

void BM_NursePath(benchmark::State& state) {
    std::unique_ptr<Graph> g = Hospital6();
    if (!g) {
        state.SkipWithError("hospital 6 layout missing");
        return;
    }
    for (auto _ : state) Run(*g, static_cast<Query>(state.range(0)));
    state.counters["path_nodes"] = static_cast<double>(g->longest);
    state.counters["graph_nodes"] = static_cast<double>(g->positions.size());
    engine::World::Reset();
}
BENCHMARK(BM_NursePath)->ArgName("query")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void PrintRatios(const bench::MedianReporter&) {
    std::unique_ptr<Graph> g = Hospital6();
    if (!g) return;
    constexpr int kOps = 1000;
    auto many = [&](Query q) {
        return [&g, q] {
            for (int i = 0; i < kOps; ++i) Run(*g, q);
        };
    };
    std::printf(
        "\nthe nurse's path queries against a plain shortest path on the same graph (%zu nodes, a path of "
        "%zu), paired, %d queries a sample\n",
        g->positions.size(), g->longest, kOps);
    bench::PrintPaired("best of three / plain", bench::Paired(many(Query::Plain), many(Query::BestOfThree)),
                       kOps);
    bench::PrintPaired("one shortest path / plain", bench::Paired(many(Query::Plain), many(Query::Shortest)),
                       kOps);
    engine::World::Reset();
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatios); }
