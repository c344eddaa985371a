#pragma once
// A clickable widget: onClick is emitted for a click (press and release on it) while interactable.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public ComponentOf<Button, Selectable>, public PointerClickHandler {
public:
    const char* TypeName() const override { return "Button"; }
    Signal<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Emits onClick as a click would (respecting interactable); for code paths like the back key.
    void Press();

    Button() = default;
    // Listeners are not copied with the button.
    Button(const Button& o) : ComponentOf<Button, Selectable>(o), PointerClickHandler() {}
};

}  // namespace engine
