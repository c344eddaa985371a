/*
 * Closes the no-ads notice and undoes what its showing holds up elsewhere. A click on the button
 * or outside ends in the same handler, which frees the rescue popup's ad buttons, leaves the
 * opener's list and then destroys the object.
 */
#include "game/levelend/UIWarningNoAds.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/levelend/NeedMoreController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"

namespace game {

void UIWarningNoAds::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
}

void UIWarningNoAds::OnDestroy() { PopWindowsBase::OnDestroy(); }

void UIWarningNoAds::OnClickBtnClose() {
    ClickSound();
    // The rescue popup's ad buttons wait on this notice: closing it lets them work again.
    if (NeedMoreController* rescue = NeedMoreController::Instance()) rescue->isClickAds = false;
    // Leaves the list before the destroy, so the list is not left holding a dying popup.
    if (UIController* opener = UIController::Instance()) opener->RemoveFormListPopup(gameObject());
    engine::Destroy(gameObject());
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIWarningNoAds>("UIWarningNoAds").Base<PopWindowsBase>();
    return true;
}();
}  // namespace

}  // namespace game
