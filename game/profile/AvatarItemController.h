#pragma once
// One cell of the profile's avatar or frame grid: draws its item, shows whether it is chosen and
// unlocked, and hands a press to the profile popup. The cell flagged isFaceBook stands for the social
// network's picture (id 999) and stays hidden. Owned by its grid; no clock of its own.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/profile/TableAvatar.h"

namespace game {

class EditProfileController;

class AvatarItemController final : public engine::ComponentOf<AvatarItemController> {
public:
    static constexpr int kFaceBookAvatar = 999;
    const char* TypeName() const override { return "AvatarItemController"; }

    AvatarItemData data;
    bool isFaceBook = false;
    bool isAvatarType = true;
    engine::Handle<EditProfileController> controller;
    engine::Handle<engine::Image> imgAvatar, imgFrame, imgSelect, imgLock;
    engine::Handle<engine::GameObject> objTick, objLock;
    engine::Handle<engine::Button> btnSelect;

    void InitAvatar(const AvatarItemData& row, EditProfileController* popup);
    void InitFrame(const AvatarItemData& row, EditProfileController* popup);
    // The social-network cell's own record; selected when the stored avatar is that picture.
    void InitFaceBook(EditProfileController* popup, int storedAvatar);
    void SetUI(bool selected);
    bool IsUnlocked() const;
    void OnClickBtnSelect();
    void SetEnableBtnSelect(bool on);
    bool selected() const { return selected_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool selected_ = false;
};

}  // namespace game
