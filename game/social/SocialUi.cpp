/*
 * Passes requests from the team screens on to the popup opener, the tooltips and the audio
 * manager, keeping no state of its own. Warnings and store requests do nothing while there is no
 * popup opener.
 */
#include "game/social/SocialUi.h"

#include "game/audio/Sound.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/TipText.h"
#include "game/store/StoreController.h"

namespace game {

void SocialUi::Warn(WarningController::WARNING_TYPE type) {
    if (UIController* opener = UIController::Instance()) opener->ShowWarning(type);
}

void SocialUi::OpenStore(bool coins) {
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The store is set up in the callback, once the popup exists; coins is captured by value so it
    // stays valid if that happens after OpenStore has returned. A popup of another type is left
    // alone.
    opener->InitUIStore([coins](PopWindowsBase* popup) {
        auto* store = dynamic_cast<StoreController*>(popup);
        if (!store) return;
        store->locationShow = coins ? "Click_ShopCoin" : "Click_ShopGem";
        store->typeShow = TYPE_POPUP::CLICK_OPEN;
        if (coins)
            store->OpenStoreCoins();
        else
            store->OpenStoreGems(0);
        store->scrolling = true;
    });
}

void SocialUi::TipUp(engine::GameObject* from, const std::string& term) {
    if (from) TipText::Create(from, TipDirection::Up, term);
}

// A local position is relative to the parent, which is why the button's x and y go together with
// its parent as the tip's owner. A button without a parent carries the tip itself.
void SocialUi::TipUpBeside(engine::GameObject* button, const std::string& term) {
    if (!button) return;
    const engine::Vec3 at = button->transform().localPosition();
    TipText::Create(button->parent() ? button->parent() : button, TipDirection::Up, term, nullptr, nullptr,
                    {}, -1, -1, at.x, at.y);
}

void SocialUi::Click() { Sound(&AudioManager::PlaySoundClickBtn); }

void SocialUi::Close() { Sound(&AudioManager::PlaySoundClickClose); }

}  // namespace game
