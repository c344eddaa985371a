/*
 * Adds a second way to close, btnHide, to the standard popup and keeps a single instance of it.
 */
#include "game/upgrade/UIIllnessDifficulty.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/popups/LeastPopup.h"

namespace game {

void UIIllnessDifficulty::Awake() {
    // A second copy stops here, so the base set-up never runs for it.
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
}

void UIIllnessDifficulty::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* hide = btnHide.Get())
        hide->onClick.Connect([this] { PopWindowsBase::OnClickBtnClose(); });
}

void UIIllnessDifficulty::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // The handler captures this popup, so it is removed along with the base ones.
    if (engine::Button* hide = btnHide.Get()) hide->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIIllnessDifficulty>("UIIllnessDifficulty")
        .Base<PopWindowsBase>()
        .Field("btnHide", &UIIllnessDifficulty::btnHide);
    return true;
}();
}  // namespace

}  // namespace game
