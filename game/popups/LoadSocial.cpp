/*
 * Keeps the enabled overlay as the current instance and runs one timed wait that switches it off.
 */
#include "game/popups/LoadSocial.h"

#include "engine/core/GameObject.h"
#include "game/popups/UIController.h"

namespace game {

void LoadSocial::OnEnable() { instance_.Take(this); }

void LoadSocial::OnDisable() {
    instance_.Release(this);
    // Ends the pending wait, so an old time-out cannot cut short a later showing.
    StopAllRoutines();
    if (UIController* opener = UIController::Instance()) opener->RemoveFormListPopup(gameObject());
}

void LoadSocial::OnDestroy() {}

void LoadSocial::SefDestroyLoad(float timewait) {
    StopAllRoutines();
    if (gameObject()->activeInHierarchy())
        StartRoutine(WaitThenHide(timewait));
    else
        gameObject()->SetActive(false);
}

engine::Routine LoadSocial::WaitThenHide(float timewait) {
    co_await engine::WaitForSecondsRealtime(timewait);
    gameObject()->SetActive(false);
}

}  // namespace game
