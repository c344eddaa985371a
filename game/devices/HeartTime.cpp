/*
 * Keeps the stored fill and the drawn bar equal, starting empty with the grey bar hidden if
 * present.
 */
#include "game/devices/HeartTime.h"

#include "engine/core/GameObject.h"

namespace game {

void HeartTime::SetFill(float value) {
    _fillAmount = value;
    if (engine::Image* bar = TimeBar.Get()) bar->SetFillAmount(value);
}

void HeartTime::Start() {
    SetFill(0);
    if (engine::Image* gray = TimebarGray.Get()) gray->gameObject()->SetActive(false);
}

}  // namespace game
