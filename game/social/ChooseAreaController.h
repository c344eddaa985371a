#pragma once
// The area chooser: a panel of area rows. Nothing opens it and its rows choose nothing; it only
// closes. Owned by the template that holds it.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

class ChooseAreaController final : public engine::ComponentOf<ChooseAreaController> {
public:
    const char* TypeName() const override { return "ChooseAreaController"; }
    static ChooseAreaController* Instance();
    engine::Handle<engine::Button> btnClose;
    // Plays the close sound and hides the panel.
    void ClosePopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ItemArea final : public engine::ComponentOf<ItemArea> {
public:
    const char* TypeName() const override { return "ItemArea"; }
    int id = 0;
    engine::Handle<engine::Button> btnChooseArea;
    void OnClickChooseArea() {}

protected:
    void OnEnable() override;
};

}  // namespace game
