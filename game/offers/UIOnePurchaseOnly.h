#pragma once
// The one-purchase popup: advertises the first-purchase bonus (its items 1 to 3) to a player who has
// never paid; Go opens the store's gem tab, and the store's closing continues what this popup's
// closing would have. Opened by the map's arrival queue at most once a day ("FirstSessionOfDay", a
// device-local preference the daily reset clears). Owned by the popup opener.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class UIOnePurchaseOnly final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIOnePurchaseOnly"; }
    static UIOnePurchaseOnly* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnGo;
    engine::Handle<engine::Text> txtHeader, num1, num2, num3;
    engine::Handle<engine::Image> imgHeader, icon1, icon2, icon3;
    std::vector<engine::Sprite> lstText;

    static bool isFirstSessionOfDay();
    static void isFirstSessionOfDay(bool value);
    // Due once a day while the bonus is on, before any purchase, without ads removed, from its level.
    static bool CanShowPopup();
    void ClickGO();
    void LoadImgHeader();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;

private:
    static inline SceneInstance<UIOnePurchaseOnly> instance_;
};

}  // namespace game
