/*
 * Drives one selectable entry of the profile editor, either an avatar or a frame. An Init method
 * stores the row, the kind and the owning popup, and SetUI then derives the marks from the
 * selection and the unlock state. A click marks the entry itself and passes it to the popup.
 */
#include "game/profile/AvatarItemController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/profile/EditProfileController.h"

namespace game {
namespace {

// The native size is applied after the sprite because it is taken from the picture, so pictures of
// different sizes are not stretched.
void Draw(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(sprite);
        i->SetNativeSize();
    }
}

}  // namespace

void AvatarItemController::InitAvatar(const AvatarItemData& row, EditProfileController* popup) {
    data = row;
    isAvatarType = true;
    controller = popup;
    Draw(imgAvatar, GameUtils::GetAvatarIcon(row.ID));
    // Avatar entries are all drawn inside frame 1.
    Draw(imgFrame, GameUtils::GetFrameIcon(1));
}

void AvatarItemController::InitFrame(const AvatarItemData& row, EditProfileController* popup) {
    data = row;
    isAvatarType = false;
    controller = popup;
    if (engine::Image* avatar = imgAvatar.Get()) avatar->gameObject()->SetActive(false);
    Draw(imgFrame, GameUtils::GetFrameIcon(row.ID));
}

void AvatarItemController::InitFaceBook(EditProfileController* popup, int storedAvatar) {
    AvatarItemData row;
    row.ID = kFaceBookAvatar;
    row.Name = "Facebook";
    // There is no table row for this entry, so one is built here. EventUnlock 0 sends it through
    // the level check with level 1.
    row.State = 1;
    row.UnlockLevel = 1;
    row.EventUnlock = 0;
    InitAvatar(row, popup);
    gameObject()->SetActive(false);
    // SetUI reads data and isAvatarType, so it must follow InitAvatar.
    SetUI(storedAvatar == kFaceBookAvatar);
}

// Event items ignore the level: with EventUnlock 3 and ID 12, the entry is open only if 12 is in
// the unlocked list of its kind.
bool AvatarItemController::IsUnlocked() const {
    if (data.EventUnlock == 0) return GameUtils::CheckUnlockFeature(data.UnlockLevel);
    const std::vector<int> unlocked =
        isAvatarType ? GameUtils::GetListUnlockedAvatar() : GameUtils::GetListUnlockedFrame();
    return std::find(unlocked.begin(), unlocked.end(), data.ID) != unlocked.end();
}

// A locked entry can be selected: it shows the highlight and the lock but no tick.
void AvatarItemController::SetUI(bool selected) {
    selected_ = selected;
    const bool unlocked = IsUnlocked();
    if (engine::Image* i = imgSelect.Get()) i->gameObject()->SetActive(selected);
    game::Show(objTick, selected && unlocked);
    game::Show(objLock, !unlocked);
    if (engine::Image* lock = imgLock.Get()) lock->gameObject()->SetActive(!unlocked && isAvatarType);
    // Locked frames are greyed instead of showing imgLock, and the colour is set both ways so that
    // unlocking restores it.
    if (!isAvatarType)
        if (engine::Image* frame = imgFrame.Get())
            frame->SetColor(UIUtils::HexToColor(unlocked ? "FFFFFF" : "A0A0A0"));
}

void AvatarItemController::OnEnable() {
    if (engine::Button* b = btnSelect.Get()) b->onClick.Connect([this] { OnClickBtnSelect(); });
}

void AvatarItemController::OnDisable() {
    // Without this, each new enabling would add another handler and one click would select several
    // times.
    if (engine::Button* b = btnSelect.Get()) b->onClick.Clear();
}

void AvatarItemController::OnClickBtnSelect() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Marks this entry alone. Without a living popup the mark stays and nothing else happens.
    SetUI(true);
    EditProfileController* popup = controller.Get();
    if (!popup) return;
    if (isAvatarType)
        popup->SelectAvatar(this);
    else
        popup->SelectFrame(this);
}

void AvatarItemController::SetEnableBtnSelect(bool on) {
    if (engine::Button* b = btnSelect.Get()) b->SetInteractable(on);
}

namespace {
const bool kRegistered = [] {
    using A = AvatarItemController;
    // The row, the popup and the selection are not registered, as the Init methods and SetUI
    // supply them at run time.
    engine::TypeRegistry::Register<A>("AvatarItemController")
        .Field("isFaceBook", &A::isFaceBook)
        .Field("isAvatarType", &A::isAvatarType)
        .Field("imgAvatar", &A::imgAvatar)
        .Field("imgFrame", &A::imgFrame)
        .Field("imgSelect", &A::imgSelect)
        .Field("imgLock", &A::imgLock)
        .Field("objTick", &A::objTick)
        .Field("objLock", &A::objLock)
        .Field("btnSelect", &A::btnSelect);
    return true;
}();
}  // namespace

}  // namespace game
