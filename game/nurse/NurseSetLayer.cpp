/*
 * Sets the draw order of the nurse's figure from the node she stands on and the leg she is
 * walking. The route walker calls SetLayerMove when a leg begins and again on arrival; it applies
 * the node's rule, then the leg's, then updates the tray items. Nodes are recognised by position
 * alone, so waypoints must be exact copies of the controller's node positions. NurseSetLayerTable
 * takes its rules from the hospital's layout, loaded on first use.
 */
#include "game/nurse/NurseSetLayer.h"

#include "game/core/GameSetting.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"

namespace game {
namespace {

bool Same(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// A bad index, an empty slot or a missing controller all mean she is not at the node, so callers
// need no checks of their own.
bool AtNode(engine::Vec3 position, int node) {
    NurseController* controller = NurseController::Instance();
    if (!controller || node < 0 || node >= static_cast<int>(controller->_List_Point.size())) return false;
    engine::GameObject* point = controller->_List_Point[node].Get();
    return point && Same(position, point->transform().position());
}

}  // namespace

void NurseSetLayer::OnEnable() {
    if (NurseController* controller = NurseController::Instance()) nurseMovement = controller->nurseMovement;
}

void NurseSetLayer::SetLayer(int order) {
    NurseMovement* agent = nurseMovement.Get();
    if (agent && agent->anmin) agent->anmin->SetSortingOrder(order);
}

void NurseSetLayer::SetLayerMove(engine::Vec3 position, engine::Vec3 nextPosition) {
    // Hospital 1 keeps whatever order is set, and its tray items are not updated here either.
    if (GameSetting::IDHospital() == 1) return;
    if (NurseController* controller = NurseController::Instance()) {
        for (int i = 0; i < static_cast<int>(controller->_List_Point.size()); ++i)
            if (AtNode(position, i)) {
                SetLayerInPoint(i);
                // If two nodes share a position, the one with the lower index decides.
                break;
            }
    }
    // Runs after the node's rule, so an order set for the leg replaces the one set for the node.
    // The tray follows once both are done.
    SetLayerMoveBed(position, nextPosition);
    if (NurseMovement* agent = nurseMovement.Get()) agent->SetLayerItemTray();
}

void NurseSetLayer::SetLayerSE(engine::Vec3 position, int s, int e, engine::Vec3 nextPosition, int order) {
    // The leg counts in both directions: with s 2 and e 5, walking from 5 to 2 sets the same
    // order.
    if ((AtNode(position, s) && AtNode(nextPosition, e)) || (AtNode(position, e) && AtNode(nextPosition, s)))
        SetLayer(order);
}

const std::vector<NurseLayerEntry>& NurseSetLayerTable::Entries() {
    if (!entries_) {
        auto layout = NurseLayout::Load(hospital_);
        // A layout that fails to load leaves an empty list that is kept, and the figure's order
        // then stays as it is.
        entries_ = layout ? std::move(layout->layers) : std::vector<NurseLayerEntry>{};
    }
    return *entries_;
}

void NurseSetLayerTable::SetLayerAtStart(engine::Vec3 position) {
    NurseController* controller = NurseController::Instance();
    if (!controller) return;
    for (int node = 0; node < static_cast<int>(controller->_List_Point.size()); ++node) {
        if (!AtNode(position, node)) continue;
        // Starts empty rather than at 0, so negative orders can win and a node without entries
        // changes nothing. For a node in two entries with orders 10 and 30, the result is 30.
        std::optional<int> highest;
        for (const NurseLayerEntry& e : Entries())
            if ((e.a == node || e.b == node) && (!highest || e.order > *highest)) highest = e.order;
        if (highest) SetLayer(*highest);
        return;
    }
}

void NurseSetLayerTable::SetLayerMoving(int startNode, int endNode) {
    // Every matching entry applies, so a leg listed twice takes the later order.
    for (const NurseLayerEntry& e : Entries())
        if ((e.a == startNode && e.b == endNode) || (e.twoWay && e.a == endNode && e.b == startNode))
            SetLayer(e.order);
    // Runs even when no entry matched, so the tray items are updated on each call that finds an
    // agent.
    if (NurseMovement* agent = nurseMovement.Get()) agent->SetLayerItemTray();
}

}  // namespace game
