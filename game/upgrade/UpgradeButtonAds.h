#pragma once
// One ad boost button of the upgrade screen (and of the level popup, which shows the boost taken):
// the offer look with its size, or the taken look, which also writes the boost's value for the level.
// Boost ids: 1 nurse speed, 2 doctor speed, 3 patient patience, 4 coin earning. A scene component on
// the button's object; no clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UpgradeButtonAds final : public engine::ComponentOf<UpgradeButtonAds> {
public:
    const char* TypeName() const override { return "UpgradeButtonAds"; }

    int id = 1;
    std::string unit;
    engine::Handle<engine::GameObject> grfree, grActive;
    engine::Handle<engine::Text> txtMore;

    void LoadUiButton();
    void LoadUiSelect();
    void GrButton(bool ischeck);
    engine::Button* button() const;

    // The size of boost `id` in the loaded table; 0 when its row is missing.
    static int RewardOf(int id);
    // The level value boost `id` writes.
    static float* ValueOf(int id);

private:
    void ShowSize();
};

}  // namespace game
