/*
 * Turns the screen's size into a match value for the canvas scaler and applies it.
 */
#include "game/popups/UiScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "game/core/GameUtils.h"

namespace game {

void UiScaler::Apply() {
    if (baseWidth <= 0 || baseHeight <= 0) return;
    const float width = static_cast<float>(engine::Screen::width()) / baseWidth;
    const float height = static_cast<float>(engine::Screen::height()) / baseHeight;
    // Against 1920x1080, a 2400x1080 screen gives 1.25 / 1, so 1; 1440x1080 gives 0.75 / 1, so 0.
    raito = width / height >= 1 ? 1.f : 0.f;
    if (GameUtils::IsScreenIpad()) raito = kTabletMatch;
    engine::CanvasScaler* target = scaler.Get();
    if (!target) target = gameObject()->GetComponent<engine::CanvasScaler>();
    if (target) {
        target->SetMatchWidthOrHeight(raito);
        target->Apply();
    }
}

}  // namespace game
