#pragma once
// The nurse's waypoint pathfinder: shortest paths over the hospital's waypoint graph (straight-line
// edge lengths, linear scans, lower index wins ties), best of several alternatives, the repair of a
// path's start against the last leg walked, and the walk itself as a routine resumed once a frame on
// game time. Sits on the nurse's object; the nurse controller supplies the waypoints.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/nurse/NodeConnection.h"

namespace game {

class PathfinderController final : public engine::ComponentOf<PathfinderController> {
public:
    const char* TypeName() const override { return "PathfinderController"; }

    std::vector<engine::Handle<engine::GameObject>> nodes;
    std::vector<NodeConnection> connections;
    // Authored edges of hospitals 1..7 (index 0 is hospital 1).
    std::array<std::vector<NodeConnection>, 7> connectionsByHospital;
    engine::Handle<engine::GameObject> objectToMove;
    std::vector<std::vector<int>> graph;  // adjacency lists by node index
    std::vector<int> lastPath;
    engine::Vec3 lastStartPos{};
    int start = 0;
    int end = 0;

    // Copies the nurse controller's waypoints, picks the current hospital's edges and builds the graph.
    void Setup();
    void BuildGraph();

    // Plans a trip to the node and starts its walk. False when no walk starts and no arrival was
    // reported (target outside the node list or no path), so the caller can drop the job.
    bool MoveToTarget(int target);

    int GetClosestNodeToTargetDirection(engine::Vec3 position, engine::Vec3 targetPosition) const;
    std::vector<int> FindShortestPath(int startNode, int targetNode) const;
    std::optional<std::vector<int>> FindBestOfMultiplePaths(int startNode, int targetNode,
                                                            int alternatives) const;
    int GetClosestNodeIndex(engine::Vec3 position) const;
    engine::Routine MoveAlongPath(engine::Vec3 startPosition, std::vector<int> path);

    bool IsWalking() const { return IsRoutineRunning(walk_); }

protected:
    void Start() override { Setup(); }

private:
    struct Edge {
        int a = -1, b = -1;
    };
    std::vector<engine::Vec3> NodePositions() const;
    engine::Vec3 NodePosition(int index) const;
    // Dijkstra with the edges in `cut` left out (both directions).
    std::vector<int> Search(int startNode, int targetNode, const std::vector<engine::Vec3>& positions,
                            const std::vector<Edge>& cut) const;

    engine::RoutineId walk_;
};

}  // namespace game
