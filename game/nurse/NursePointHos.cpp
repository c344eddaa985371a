/*
 * Turns the node the nurse starts from and the one she is sent to into five waypoints and an end
 * position on NurseMovement. OnEnable takes the agent and the node list from the controller, and
 * SetPointHos must fetch the current target before IntStart, or the trip would end at an older
 * one. IntStart picks the method by the controller's intStart, RouteMethod picks the row by
 * intEnd, and SetNextPoint writes the positions. They are copied as plain vectors, so moving a
 * node later does not bend a trip already under way.
 */
#include "game/nurse/NursePointHos.h"

#include <algorithm>

#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"

namespace game {

void NursePointHos::OnEnable() {
    if (NurseController* controller = NurseController::Instance()) {
        nurseMovement = controller->nurseMovement;
        _List_Point = controller->_List_Point;
    }
}

void NursePointHos::SetPointHos() {
    if (NurseController* controller = NurseController::Instance()) pointEnd = controller->pointEnd;
}

void NursePointHos::SetNextPoint(engine::GameObject* p1, engine::GameObject* p2, engine::GameObject* p3,
                                 engine::GameObject* p4, engine::GameObject* p5) {
    NurseMovement* agent = nurseMovement.Get();
    if (!agent) return;
    const engine::Vec3 target = pointEnd ? pointEnd->transform().position() : agent->pointEnd;
    // A missing waypoint becomes the target. With two points given, point3 to point5 all hold the
    // target, so she walks there on the third leg and passes the other two in the same frame.
    auto at = [&](engine::GameObject* p) { return p ? p->transform().position() : target; };
    agent->point1 = at(p1);
    agent->point2 = at(p2);
    agent->point3 = at(p3);
    agent->point4 = at(p4);
    agent->point5 = at(p5);
}

const std::vector<NurseRouteMethod>& NursePointHosTable::Routes() {
    if (!routes_) {
        auto layout = NurseLayout::Load(hospital_);
        // A failed load is stored as an empty table, which still counts as loaded, so the layout
        // is not read again for this component.
        routes_ = layout ? std::move(layout->routes) : std::vector<NurseRouteMethod>{};
    }
    return *routes_;
}

void NursePointHosTable::IntStart() {
    NurseController* controller = NurseController::Instance();
    if (!controller) return;
    // The first method with a matching start wins. If none matches, the agent keeps its points and
    // its end unchanged.
    for (const NurseRouteMethod& method : Routes())
        if (method.start == controller->intStart) {
            RouteMethod(method);
            return;
        }
}

void NursePointHosTable::RouteMethod(const NurseRouteMethod& method) {
    NurseController* controller = NurseController::Instance();
    NurseMovement* agent = nurseMovement.Get();
    if (!controller || !agent) return;
    for (const NurseRouteRow& row : method.rows) {
        if (std::find(row.ends.begin(), row.ends.end(), controller->intEnd) == row.ends.end()) continue;
        engine::GameObject* points[5] = {};
        for (std::size_t k = 0; k < row.points.size() && k < 5; ++k) {
            const int index = row.points[k];
            // An index outside the node list leaves the slot null, and SetNextPoint then fills it
            // with the target.
            if (index >= 0 && index < static_cast<int>(_List_Point.size()))
                points[k] = _List_Point[index].Get();
        }
        SetNextPoint(points[0], points[1], points[2], points[3], points[4]);
        break;
    }
    if (pointEnd) agent->pointEnd = pointEnd->transform().position();
}

}  // namespace game
