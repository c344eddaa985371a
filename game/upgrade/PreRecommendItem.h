#pragma once
// A shortcut button in the upgrade list that jumps to one tab and asks the tutorial to focus it.
// A scene component on the button's object; no clock.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/upgrade/ManageItemUpgrade.h"

namespace game {

class PreRecommendItem final : public engine::ComponentOf<PreRecommendItem> {
public:
    const char* TypeName() const override { return "PreRecommendItem"; }
    engine::Handle<engine::GameObject> recomend;
    TabUpgradeWantShow upgradeWantShow = TabUpgradeWantShow::All;

    void ClickButton();

protected:
    void OnEnable() override;
};

}  // namespace game
