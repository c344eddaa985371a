/*
 * Passes a press on the collider to the controller's RemoveAllListPoint, and ignores it when there
 * is no controller.
 */
#include "game/nurse/NurseRemoveClick.h"

#include "game/nurse/NurseController.h"

namespace game {

void NurseRemoveClick::OnMouseDown() {
    if (NurseController* controller = NurseController::Instance()) controller->RemoveAllListPoint();
}

}  // namespace game
