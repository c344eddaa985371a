/*
 * Holds an on/off state and keeps its graphic, listeners and group in step with it. Set applies
 * the group's rule and tells the group, while SetRaw changes the state alone. The toggle is
 * registered with its group while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return static_cast<ToggleGroup*>(group_.Get()); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle just stores the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group();
    // In a group that allows no switch-off, the only toggle on stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;
    // The state changes first, so the group finds this toggle already on when it is told.
    SetRaw(on, notify);
    if (on && g) g->NotifyToggleOn(this, notify);
}

void Toggle::SetRaw(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Emit(on);
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic()) {
        Color tint = g->transitionTint();
        // The graphic is hidden through its tint's alpha, leaving the component enabled.
        tint.a = isOn_ ? 1.f : 0.f;
        g->SetTransitionTint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable()) return;
    Set(!isOn_, true);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

}  // namespace engine
