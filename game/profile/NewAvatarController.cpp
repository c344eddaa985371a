/*
 * Fills the popup's two images each time it is shown: the frame with icon 1 and the avatar with
 * the icon for GameSetting::idNewAvatar. That id is read at showing time, so it must be set before
 * the popup opens.
 */
#include "game/profile/NewAvatarController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/popups/LeastPopup.h"

namespace game {

void NewAvatarController::OnShow() {
    PopWindowsBase::OnShow();
    const std::pair<engine::Image*, engine::Sprite> icons[] = {
        {imgFrame.Get(), GameUtils::GetFrameIcon(1)},
        {imgAvatar.Get(), GameUtils::GetAvatarIcon(GameSetting::idNewAvatar)}};
    for (const auto& [image, sprite] : icons)
        if (image) {
            image->SetSprite(sprite);
            // Follows SetSprite because the native size comes from the sprite.
            image->SetNativeSize();
        }
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<NewAvatarController>("NewAvatarController")
        .Base<PopWindowsBase>()
        .Field("imgAvatar", &NewAvatarController::imgAvatar)
        .Field("imgFrame", &NewAvatarController::imgFrame);
    return true;
}();
}  // namespace

}  // namespace game
