#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false the last one on cannot be turned off
// by a click.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup final : public ComponentOf<ToggleGroup> {
public:
    const char* TypeName() const override { return "ToggleGroup"; }
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // A toggle of the group turned on: the others turn off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
