/*
 * Keeps a duplicate-free list of toggle handles and switches toggles off through SetRaw; queries
 * and switching both go through toggles(), which skips handles that no longer resolve.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    // Empty handles are purged only here and in UnregisterToggle.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    for (const auto& h : toggles_)
        if (h.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& h) { return !h || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // toggles() returns a new vector, so registering or unregistering during SetRaw cannot
    // invalidate this loop.
    for (Toggle* t : toggles())
        if (t != toggle && t->isOn()) t->SetRaw(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

// Does not consult allowSwitchOff, and calls SetRaw even on toggles already off.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : toggles()) t->SetRaw(false, notify);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

}  // namespace engine
