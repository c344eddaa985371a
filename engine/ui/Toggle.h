#pragma once
// An on/off widget; a click flips it (or, in a group that allows no switch-off, only turns it on).
// Its graphic (the checkmark) shows while on.
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle final : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
public:
    const char* TypeName() const override { return "Toggle"; }
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // notifies when it changes
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

    Toggle() = default;
    Toggle(const Toggle& o)
        : ComponentOf<Toggle, Selectable>(o), PointerClickHandler(), isOn_(o.isOn_), graphic_(o.graphic_) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void SetRaw(bool on, bool notify);  // no group rules
    void ShowGraphic() const;
    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<Component> group_;  // a ToggleGroup
};

}  // namespace engine
