#pragma once
// One hospital's nurse layout data ("Data/Nurse/NurseLayoutHos" + id): the waypoints and edges of the
// nurse's graph, the waypoint each device stands at, the route table by (start id, end id) and the
// sorting-order table by leg. Loaded once per scene; a layout tool can generate the files.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/nurse/NodeConnection.h"

namespace game {

struct NurseRouteRow {
    std::vector<int> ends;    // end ids sharing this row
    std::vector<int> points;  // 0..5 waypoint indices
};

struct NurseRouteMethod {
    int start = 0;
    std::string method;  // a label only
    std::vector<NurseRouteRow> rows;
};

struct NurseLayerEntry {
    int a = 0, b = 0, order = 0;
    bool twoWay = true;
};

struct NurseLayout {
    int hospital = 0;
    std::vector<engine::Vec3> waypoints;
    std::vector<NodeConnection> connections;
    std::map<int, int> devicePoints;  // device id -> waypoint index
    std::vector<NurseRouteMethod> routes;
    std::vector<NurseLayerEntry> layers;

    static std::string ResourcePath(int hospital);
    // Nothing (logged) when the file is missing or malformed.
    static std::optional<NurseLayout> Load(int hospital);
    static std::optional<NurseLayout> Parse(int hospital, const std::string& text);

    // What a hospital built from this layout could not rely on: a device that stands on no waypoint
    // (its trips would end at waypoint 0), edges or route points outside the waypoints, a graph in
    // pieces, a route method without a row for one of the devices. Empty when sound.
    std::vector<std::string> Check() const;

    const NurseRouteMethod* MethodFor(int start) const;
    // The waypoints of the (start, end) row, nothing when the start has no method or the end no row.
    std::optional<std::vector<int>> Route(int start, int end) const;
};

}  // namespace game
