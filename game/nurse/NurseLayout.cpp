/*
 * Reads a hospital's waypoint graph, device standing points, route tables and layer entries from
 * JSON, then checks and queries them. Load and Parse differ only in where the JSON comes from;
 * both end in FromJson, which yields a complete layout or nothing. Values that parse but don't fit
 * together, such as an index past the last waypoint, pass through there and are reported by Check.
 * Check tests route coverage through Route, the same lookup callers use.
 */
#include "game/nurse/NurseLayout.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/nurse/NurseLog.h"

namespace game {
namespace {

// Elements that aren't integers are skipped without an error, and a value that isn't an array
// gives an empty list.
std::vector<int> Ints(const engine::Json& j) {
    std::vector<int> out;
    if (j.is_array())
        for (const auto& v : j)
            if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

// The member's elements, none when it is absent.
const engine::Json& Elements(const engine::Json& j, const char* key) {
    // Static because a reference to it is returned and must outlive the call.
    static const engine::Json none = engine::Json::array();
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

std::optional<NurseLayout> FromJson(int hospital, const engine::Json* j) {
    // Null stands for JSON that could not be had or parsed, so both callers can pass their result
    // on untested.
    if (!j || !j->is_object()) {
        ENGINE_LOG_ERROR(kNurseLog, "nurse layout of hospital {} is not a JSON object", hospital);
        return std::nullopt;
    }
    // A missing key, a wrong type or a device id that isn't a number throws, so one bad entry
    // discards the whole layout instead of leaving it half filled.
    try {
        NurseLayout layout;
        layout.hospital = hospital;
        for (const auto& p : Elements(*j, "waypoints"))
            layout.waypoints.push_back(
                {p.at(0).get<float>(), p.at(1).get<float>(), p.size() > 2 ? p.at(2).get<float>() : 0});
        for (const auto& e : Elements(*j, "connections"))
            layout.connections.push_back({e.at(0).get<int>(), e.at(1).get<int>()});
        for (const auto& [id, point] : Elements(*j, "devicePoints").items())
            layout.devicePoints[std::stoi(id)] = point.get<int>();
        for (const auto& m : Elements(*j, "routes")) {
            NurseRouteMethod method{m.at("start").get<int>(), m.value("method", std::string()), {}};
            for (const auto& r : Elements(m, "rows"))
                method.rows.push_back({Ints(r.at("ends")), Ints(r.at("points"))});
            layout.routes.push_back(std::move(method));
        }
        // The last value is the opposite of "oneWay": an entry without that key stores true.
        for (const auto& l : Elements(*j, "layers"))
            layout.layers.push_back({l.at("a").get<int>(), l.at("b").get<int>(), l.at("order").get<int>(),
                                     !l.value("oneWay", false)});
        return layout;
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kNurseLog, "nurse layout of hospital {} is malformed: {}", hospital, e.what());
        return std::nullopt;
    }
}

}  // namespace

std::string NurseLayout::ResourcePath(int hospital) {
    return "Data/Nurse/NurseLayoutHos" + std::to_string(hospital);
}

// The parse is kept by the resources, so a level's start reads and parses no file again.
std::optional<NurseLayout> NurseLayout::Load(int hospital) {
    if (auto j = engine::Resources::LoadKeptJson(ResourcePath(hospital))) return FromJson(hospital, j.get());
    // Reached only without parsed JSON. The text lookup separates a missing resource from one that
    // exists but gave no JSON, which FromJson logs.
    if (!engine::Resources::LoadText(ResourcePath(hospital))) {
        ENGINE_LOG_ERROR(kNurseLog, "no nurse layout {}", ResourcePath(hospital));
        return std::nullopt;
    }
    return FromJson(hospital, nullptr);
}

std::optional<NurseLayout> NurseLayout::Parse(int hospital, const std::string& text) {
    const auto j = engine::ParseJson(text);
    return FromJson(hospital, j ? &*j : nullptr);
}

// Gathers every problem instead of stopping at the first; an empty list means none was found.
std::vector<std::string> NurseLayout::Check() const {
    std::vector<std::string> errors;
    const int count = static_cast<int>(waypoints.size());
    auto inRange = [&](int i) { return i >= 0 && i < count; };
    for (const auto& [device, point] : devicePoints)
        if (!inRange(point))
            errors.push_back(
                fmt::format("device {} stands at {}, which is not a nurse waypoint", device, point));
    std::vector<std::vector<int>> links(count);
    for (const NodeConnection& c : connections) {
        if (!inRange(c.fromIndex) || !inRange(c.toIndex)) {
            errors.push_back(
                fmt::format("edge {}-{} is outside the {} waypoints", c.fromIndex, c.toIndex, count));
            // A bad edge must not reach the lines below, which index links by its ends.
            continue;
        }
        links[c.fromIndex].push_back(c.toIndex);
        links[c.toIndex].push_back(c.fromIndex);
    }
    if (count > 0) {
        // Walks the graph from waypoint 0. With four waypoints and edges 0-1 and 2-3, it marks 0
        // and 1, then 2 and 3 are reported.
        std::vector<char> seen(count, 0);
        std::vector<int> stack{0};
        seen[0] = 1;
        while (!stack.empty()) {
            const int u = stack.back();
            stack.pop_back();
            for (int v : links[u])
                if (!seen[v]) seen[v] = 1, stack.push_back(v);
        }
        for (int i = 0; i < count; ++i)
            if (!seen[i]) errors.push_back(fmt::format("waypoint {} cannot be reached from waypoint 0", i));
    }
    for (const NurseRouteMethod& method : routes) {
        for (const auto& [device, point] : devicePoints)
            if (!Route(method.start, device))
                errors.push_back(fmt::format("route {} has no row for device {}", method.method, device));
        for (const NurseRouteRow& row : method.rows) {
            if (row.points.size() > 5)
                errors.push_back(fmt::format("route {} has a row of more than 5 points", method.method));
            for (int p : row.points)
                if (!inRange(p))
                    errors.push_back(fmt::format("route {} names waypoint {}", method.method, p));
        }
    }
    return errors;
}

// The first method with this start wins. The pointer refers into routes, so changing that vector
// can invalidate it.
const NurseRouteMethod* NurseLayout::MethodFor(int start) const {
    for (const NurseRouteMethod& m : routes)
        if (m.start == start) return &m;
    return nullptr;
}

// The first row listing the end wins: with ends {7, 10} before {10, 31}, a trip to 10 takes the
// first row's points. An empty point list is still a found route, unlike nullopt.
std::optional<std::vector<int>> NurseLayout::Route(int start, int end) const {
    const NurseRouteMethod* method = MethodFor(start);
    if (!method) return std::nullopt;
    for (const NurseRouteRow& row : method->rows)
        if (std::find(row.ends.begin(), row.ends.end(), end) != row.ends.end()) return row.points;
    return std::nullopt;
}

}  // namespace game
