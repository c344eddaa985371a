#pragma once
// Least form of the wardrobe popup: its presence and the purchase-done view the back key closes first.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/popups/LeastPopup.h"

namespace game {

class FashionController final : public LeastPopupOf<FashionController> {
public:
    const char* TypeName() const override { return "FashionController"; }
    engine::Handle<engine::GameObject> objBuyDone;
    // Closes the purchase-done view.
    void CloseBuyComplete() {
        if (engine::GameObject* view = objBuyDone.Get()) view->SetActive(false);
    }
};

}  // namespace game
