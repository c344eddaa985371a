/*
 * Sends both pointer clicks and direct presses through one interactable check before emitting.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Emit();
}

}  // namespace engine
