/*
 * Plans the nurse's trips over the waypoint graph and walks them frame by frame. Setup copies
 * nodes and edges and BuildGraph turns them into adjacency lists; both must precede MoveToTarget,
 * which indexes the graph directly. MoveToTarget picks an entry node, searches for a path, adjusts
 * its head to the leg last walked and starts MoveAlongPath. The walk keeps its current leg in
 * start and end, and the next plan reads them back. It also watches the agent's isMoving: once
 * that is cleared, the walk ends without reporting an arrival.
 */
#include "game/nurse/PathfinderController.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/level/LevelState.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseLayout.h"
#include "game/nurse/NurseLog.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSetLayer.h"

namespace game {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

NurseMovement* Agent() {
    NurseController* controller = NurseController::Instance();
    return controller ? controller->nurseMovement.Get() : nullptr;
}

}  // namespace

void PathfinderController::Setup() {
    nodes.clear();
    if (NurseController* controller = NurseController::Instance()) nodes = controller->_List_Point;
    connections.clear();
    const int hospital = GameSetting::IDHospital();
    // Hospital numbers start at 1 and the array has seven lists, so IsBuilt must accept nothing
    // outside 1..7.
    if (HospitalTraits::IsBuilt(hospital)) {
        // Edges the scene did not give come from the hospital's layout data.
        auto& authored = connectionsByHospital[hospital - 1];
        // The list is held by reference, so loaded edges stay in connectionsByHospital and a later
        // Setup finds them there.
        if (authored.empty())
            if (auto layout = NurseLayout::Load(hospital)) authored = layout->connections;
        connections = authored;
    }
    BuildGraph();
}

void PathfinderController::BuildGraph() {
    const int count = static_cast<int>(nodes.size());
    // One list per node, even for a node without edges, so any valid node index is also a valid
    // graph index.
    graph.assign(count, {});
    auto link = [&](int from, int to) {
        auto& list = graph[from];
        if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
    };
    for (const NodeConnection& c : connections) {
        // Left out before linking, as either index would reach past the end of the graph.
        if (c.fromIndex < 0 || c.fromIndex >= count || c.toIndex < 0 || c.toIndex >= count) {
            ENGINE_LOG_WARNING(kNurseLog, "edge {}-{} names a node outside the {} waypoints; left out",
                               c.fromIndex, c.toIndex, count);
            continue;
        }
        // Edges work both ways: 2-5 puts 5 in the list of 2 and 2 in the list of 5. link drops
        // repeats, so an edge given twice or in both directions is stored once.
        link(c.fromIndex, c.toIndex);
        link(c.toIndex, c.fromIndex);
    }
}

// A bad index or a node object that is gone gives a default Vec3 instead of an error, so callers
// that need a real waypoint must check the index themselves.
engine::Vec3 PathfinderController::NodePosition(int index) const {
    if (index < 0 || index >= static_cast<int>(nodes.size())) return {};
    engine::GameObject* node = nodes[index].Get();
    return node ? node->transform().position() : engine::Vec3{};
}

// Keeps one entry per node, missing objects included, so positions and graph share the same
// indexes.
std::vector<engine::Vec3> PathfinderController::NodePositions() const {
    std::vector<engine::Vec3> out(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) out[i] = NodePosition(static_cast<int>(i));
    return out;
}

// Chooses where to join the graph by weighing the way to a node against half the straight line
// from there to the target. A node 2 away from her and 10 from the target scores 7; one 4 away and
// 4 from the target scores 6 and wins, though it is farther from her. Edges are not consulted, and
// without nodes the result is -1.
int PathfinderController::GetClosestNodeToTargetDirection(engine::Vec3 position,
                                                          engine::Vec3 targetPosition) const {
    int best = -1;
    float bestScore = kFar;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        const engine::Vec3 p = NodePosition(i);
        const float score = Distance(position, p) + 0.5f * Distance(p, targetPosition);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// Plain nearest node, with no regard for where she is heading; -1 when there are no nodes.
int PathfinderController::GetClosestNodeIndex(engine::Vec3 position) const {
    int best = -1;
    float bestDistance = kFar;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        const float d = Distance(position, NodePosition(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Returns the nodes from start to target, both included. When no route exists the result is not
// empty: it holds the target alone, the same as when start and target are one node. Callers must
// read a one-node path as either case.
std::vector<int> PathfinderController::Search(int startNode, int targetNode,
                                              const std::vector<engine::Vec3>& positions,
                                              const std::vector<Edge>& cut) const {
    const int n = static_cast<int>(positions.size());
    // Small fixed graphs: plain arrays and linear scans, no heap of candidates.
    std::vector<float> distance(n, kFar);
    std::vector<int> previous(n, -1);
    std::vector<char> visited(n, 0);
    if (startNode >= 0 && startNode < n) distance[startNode] = 0;
    NURSE_TRIP_LOG("Bắt đầu từ node {0}", startNode);
    auto isCut = [&](int a, int b) {
        for (const Edge& e : cut)
            if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return true;
        return false;
    };
    for (int round = 0; round < n; ++round) {
        int u = -1;
        float best = kFar;
        for (int i = 0; i < n; ++i)
            if (!visited[i] && distance[i] < best) {
                best = distance[i];
                u = i;
            }
        // Unreached nodes still hold kFar and can't beat it, so the search stops once all that can
        // be reached is settled.
        if (u < 0) break;
        visited[u] = 1;
        // The graph dates from the last BuildGraph while positions follow the current node list,
        // which may have grown since.
        if (u >= static_cast<int>(graph.size())) continue;
        for (int v : graph[u]) {
            // An edge in cut is skipped in both directions, as the graph stores it once from each
            // end.
            if (!cut.empty() && isCut(u, v)) continue;
            const float candidate = distance[u] + Distance(positions[u], positions[v]);
            if (distance[v] > candidate) {
                distance[v] = candidate;
                previous[v] = u;
            }
        }
    }
    std::vector<int> path;
    // Follows previous back from the target, inserting at the front so the path reads from the
    // start. A start node has -1 there, which ends the loop.
    for (int at = targetNode; at != -1; at = (at >= 0 && at < n) ? previous[at] : -1)
        path.insert(path.begin(), at);
    // A one-node path is the nurse already at her target: nothing is wrong, so it is no warning.
    if (path.size() <= 1) NURSE_TRIP_LOG("Path quá ngắn (ít hơn 2 điểm). Thêm node gần nhất vào đầu.");
#ifndef NDEBUG
    NURSE_TRIP_LOG("Đường đi: {}", fmt::join(path, " -> "));
    for (int node : path) {
        const engine::Vec3 p = (node >= 0 && node < n) ? positions[node] : engine::Vec3{};
        NURSE_TRIP_LOG("Node {0} - Vị trí: ({1}, {2}, {3})", node, p.x, p.y, p.z);
    }
#endif
    return path;
}

std::vector<int> PathfinderController::FindShortestPath(int startNode, int targetNode) const {
    return Search(startNode, targetNode, NodePositions(), {});
}

// Gives no value when the first search finds fewer than two nodes, that is when start is the
// target or no route exists, or when alternatives is below 1.
std::optional<std::vector<int>> PathfinderController::FindBestOfMultiplePaths(int startNode, int targetNode,
                                                                              int alternatives) const {
    // Each alternative leaves out the second edge of the one before. The live graph is never touched,
    // which is the same as searching a copy and putting the copy back.
    const std::vector<engine::Vec3> positions = NodePositions();
    std::vector<Edge> cut;
    std::optional<std::vector<int>> best;
    float bestLength = kFar;
    for (int k = 0; k < alternatives; ++k) {
        std::vector<int> path = Search(startNode, targetNode, positions, cut);
        if (path.size() < 2) break;
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            length += Distance(positions[path[i - 1]], positions[path[i]]);
        // The strict comparison keeps the earlier path on a tie.
        if (!best || length < bestLength) {
            bestLength = length;
            best = path;
        }
        // A two-node path has no second edge to leave out, so there is nothing further to vary.
        if (path.size() < 3) break;
        // Cuts add up over the rounds. If 1, 4, 6, 9 comes first, edge 4-6 is barred; if 1, 4, 7,
        // 9 follows, the third search avoids both 4-6 and 4-7.
        cut.push_back({path[1], path[2]});
    }
    return best;
}

bool PathfinderController::MoveToTarget(int target) {
    NurseMovement* agent = Agent();
    engine::GameObject* mover = objectToMove.Get();
    if (target < 0 || target >= static_cast<int>(nodes.size())) {
        ENGINE_LOG_ERROR(kNurseLog, "Target index ngoài giới hạn.");
        return false;
    }
    if (!mover || !agent) return false;
    // One walk at a time: a cancelled walk still held by a pause must not take up the new trip.
    if (IsRoutineRunning(walk_)) StopRoutine(walk_);
    const engine::Vec3 position = mover->transform().position();
    const std::vector<engine::Vec3> positions = NodePositions();
    // Already there: she is put on the agent's pointEnd, not on the node, and FinishMove runs
    // before this call returns. The caller gets true although no walk was started.
    if (Distance(position, positions[target]) <= 0.1f) {
        NURSE_TRIP_LOG("Object đã ở vị trí đích.");
        mover->transform().SetPosition(agent->pointEnd);
        agent->FinishMove();
        return true;
    }
    const int entry = GetClosestNodeToTargetDirection(position, positions[target]);
    std::vector<int> path;
    // No value here means the entry node is the target or has no route to it; the plain search
    // below then yields the target alone.
    if (auto best = FindBestOfMultiplePaths(entry, target, 3)) {
        path = std::move(*best);
    } else {
        NURSE_TRIP_LOG("Get lại path");
        path = FindShortestPath(entry, target);
    }
    if (path.empty()) {
        ENGINE_LOG_WARNING(kNurseLog, "Không tìm thấy đường đi.");
        return false;
    }
    if (path.size() == 1) {
        // Reach the target along the edge last walked when the target touches it.
        const std::vector<int>& around = graph[target];
        auto touches = [&](int node) {
            return std::find(around.begin(), around.end(), node) != around.end();
        };
        // Skipped when the target is itself an end of the last leg, since she can go straight to
        // it. Otherwise, after a last leg 3 to 4, a target 7 that touches 4 but not 3 becomes the
        // path 4, 7. Node 0 is passed over because 0 is also what start and end hold before any
        // walk.
        if (target != start && target != end) {
            if (start != 0 && touches(start))
                path.insert(path.begin(), start);
            else if (end != 0 && touches(end))
                path.insert(path.begin(), end);
        }
    } else if (Distance(position, positions[path[1]]) < Distance(positions[path[0]], positions[path[1]]) &&
               ((path[0] == start && path[1] == end) || (path[0] == end && path[1] == start))) {
        // She stands partway along the leg last walked, so returning to its far end first would be
        // a detour. Stopped between 3 and 4 with the new path 4, 3, 8, she drops the 4 and heads
        // straight for 3.
        NURSE_TRIP_LOG("bỏ A{}", path[0]);
        path.erase(path.begin());
    }
    lastStartPos = position;
    lastPath = path;
    // The leading -1 stands for the spot she is on, which is no node: 4, 7 becomes -1, 4, 7. The
    // walk starts at entry 1 and looks one entry back, so it relies on this.
    lastPath.insert(lastPath.begin(), -1);
    walk_ = StartRoutine(MoveAlongPath(position, lastPath));
    NURSE_TRIP_LOG("Đường đi: {}", fmt::join(lastPath, " -> "));
    return true;
}

// Takes its own copy of the path, since lastPath is rewritten by the next trip while a routine may
// still be suspended.
engine::Routine PathfinderController::MoveAlongPath(engine::Vec3 /*startPosition*/, std::vector<int> path) {
    Sound(&AudioManager::PlaySoundStepsNurse);
    // Counted once per walk, not once per leg.
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.TheNurseWalk(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const engine::Vec3 legEnd = NodePosition(path[i]);
        NurseMovement* agent = Agent();
        if (agent && agent->isMoving) {
            // On the first leg the previous entry is -1 and start keeps its old node. For -1, 4, 7
            // the first leg only sets end to 4; the second sets start to 4 and end to 7.
            if (path[i - 1] != -1) start = path[i - 1];
            end = path[i];
            agent->SetRotation(transform().position(), legEnd);
            NurseController* controller = NurseController::Instance();
            if (NurseSetLayer* layer = controller ? controller->_NurseSetLayer.Get() : nullptr)
                layer->SetLayerMoving(start, end);
        }
        // One step per frame until she is within 0.05 of the leg's end. Clearing isMoving leaves
        // this loop, and the remaining legs then pass without moving her.
        for (;;) {
            agent = Agent();
            engine::GameObject* mover = objectToMove.Get();
            if (!agent || !mover || !agent->isMoving) break;
            if (Distance(mover->transform().position(), legEnd) <= 0.05f) break;
            while (!LevelState::Runs()) co_await engine::NextFrame();
            // Looked up again because the nurse or the moved object may have gone while the level
            // was paused.
            agent = Agent();
            mover = objectToMove.Get();
            if (!agent || !mover) break;
            agent->CheckPlayAnimThangNew(start, end);
            // Scaled by frame time so her pace does not depend on frame rate: speed 4 over a 0.02
            // s frame moves her 0.08.
            const float step = agent->_speedNurse * engine::Time::deltaTime();
            mover->transform().SetPosition(MoveTowards(mover->transform().position(), legEnd, step));
            co_await engine::NextFrame();
        }
    }
    Sound(&AudioManager::StopSoundStepsNurse);
    NurseMovement* agent = Agent();
    engine::GameObject* mover = objectToMove.Get();
    // Arrival is reported only if isMoving is still set, after she is moved the last bit from the
    // node to pointEnd. A cancelled walk leaves her where she stopped and does not call
    // FinishMove.
    if (agent && agent->isMoving) {
        if (mover) mover->transform().SetPosition(agent->pointEnd);
        agent->FinishMove();
    }
}

}  // namespace game
