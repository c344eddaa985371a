#pragma once
// Least form of the full store: what its cells read and set. It keeps a current tab, which a tab
// switch replaces (a switch to the tab already current does nothing), the flag of its pop-in animation,
// whether it shows the full view, and its first-purchase and no-ads banners (absent in the stand-in).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/popups/LeastPopup.h"

namespace game {

class StoreController final : public LeastPopupOf<StoreController> {
public:
    const char* TypeName() const override { return "StoreController"; }

    bool isPlayAnim = true;
    bool isShowFull = true;
    int currentTab = 0;
    engine::Handle<engine::GameObject> objFP, objNoads;

    void OnClickBtnTab(int tab) {
        if (tab != currentTab) currentTab = tab;
    }
};

}  // namespace game
