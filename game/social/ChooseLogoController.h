#pragma once
// The logo chooser of the create panel and the edit form: one row per team logo (1..50), built once
// per chooser object; a pick goes to the open screen and closes the chooser. A popup owned by the
// opener.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ItemLogo final : public engine::ComponentOf<ItemLogo> {
public:
    const char* TypeName() const override { return "ItemLogo"; }
    int idLogo = 1;
    engine::Handle<engine::Button> btnChooseLogo;
    engine::Handle<engine::Image> iconLogo;
    void SetUI(int id);
    void OnClickChooseLogo();
};

class ChooseLogoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "ChooseLogoController"; }
    static ChooseLogoController* Instance();
    static inline bool isInitLogo = false;

    int CountLogo = 50;
    engine::Handle<engine::GameObject> parentLogo, _itemLogo;

    void InitListLogo();
    void ClosePopup();

    void OnShow() override;
    void OnHide(bool close) override;

protected:
    void OnDestroy() override;
};

}  // namespace game
