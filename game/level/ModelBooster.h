#pragma once
// One in-level booster button (Freeze, RobotService or CleanMachine): shows the owned count, hides
// itself while locked (or, for the clean machine, once the beds clean themselves), and sends its press
// to the one spending routine shared with the HUD's handlers. A component on the button, set up by
// the HUD's layout; main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/TableSharedRows.h"

namespace game {

class ModelBooster final : public engine::ComponentOf<ModelBooster> {
public:
    const char* TypeName() const override { return "ModelBooster"; }

    engine::Handle<engine::Button> _btn;
    engine::Handle<engine::Text> txtNumBoost;
    engine::Handle<engine::Image> _imgProcess;
    engine::Handle<engine::GameObject> effBoot;
    engine::Handle<engine::GameObject> objBoost;
    BOOST_TYPE _boostType = BOOST_TYPE::Freeze;
    BoostItemData data;
    bool hasData = false;

    void LoadData();
    void LoadInfo();
    int LoadNumBoost() const;
    bool IsUnlock() const;
    void ClickBtnBoost();
    bool UnlockTutBoost() const;
    // The button's look: busy while the clean machine works, else idle.
    void UsingBoost();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionId click_ = 0;
};

}  // namespace game
