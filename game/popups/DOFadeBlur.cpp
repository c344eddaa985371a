/*
 * Takes the image's own alpha as the fade target each time it is enabled.
 */
#include "game/popups/DOFadeBlur.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace game {

void DOFadeBlur::OnEnable() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    alpha = image->alpha();
    image->SetAlpha(0);
    tween = engine::UiTweens::Fade(image, alpha, kDuration);
}

void DOFadeBlur::OnDisable() {
    tween.Kill();
    // Without this, the next OnEnable would read a half-faded alpha as its target.
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetAlpha(alpha);
}

}  // namespace game
