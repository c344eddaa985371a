#pragma once
// The coming-soon popup ("Moulds/UI/Map/UIComingSoon"): its button leads to the map's hospital
// picker. Owned by the opener.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UICComingSoon final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UICComingSoon"; }

    // The button bound to CloseComingSoon (the template names it).
    engine::Handle<engine::Button> btnComingSoon;

    void CloseComingSoon();

protected:
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
};

}  // namespace game
