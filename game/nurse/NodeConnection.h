#pragma once
// One undirected edge of a hospital's nurse waypoint graph, by node index. Plain data, authored per
// hospital in the nurse's layout data.
namespace game {

struct NodeConnection {
    int fromIndex = 0;
    int toIndex = 0;
};

}  // namespace game
