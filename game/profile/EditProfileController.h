#pragma once
// The profile popup of the settings: the player's name, avatar and frame, chosen from two grids of
// cells built once per popup on the first showing of their tab. OK stores the choice, redraws the map's
// avatar and sends the profile to the server; closing without OK keeps the stored profile. Opened by the
// popup opener from its template; one instance at a time. No clock of its own.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/profile/AvatarItemController.h"

namespace game {

class EditProfileController final : public PopWindowsBase {
public:
    static constexpr const char* kName = "player_name";
    static constexpr const char* kAvatar = "player_avatar_id";
    static constexpr const char* kFrame = "player_frame_id";
    static constexpr const char* kDefaultName = "Player#12345";
    const char* TypeName() const override { return "EditProfileController"; }
    static EditProfileController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnOK, btnEditName, btnAvatar, btnFrame;
    engine::Handle<engine::Text> txtName, txtOK, txtAvatar, txtFrame;
    engine::Handle<engine::Image> imgAvatar, imgFrame;
    engine::Handle<engine::GameObject> avatarItem, frameItem, avatarParent, frameParent, objBubbleParent;
    engine::Handle<engine::GameObject> tabAvatar, tabFrame;
    engine::Sprite sprBtnGreen, sprBtnGrey, sprTab1, sprTab2;
    engine::Handle<AvatarItemController> avtFB;
    std::vector<engine::Handle<AvatarItemController>> avatarItemControllers, frameItemControllers;
    engine::Handle<AvatarItemController> currentAvatar, currentFrame;
    int idAvatar = 1, idFrame = 1;
    bool initedAvatars = false, initedFrames = false;

    void SelectAvatar(AvatarItemController* cell);
    void SelectFrame(AvatarItemController* cell);
    void SelectTab(int tab);
    void SetAvatar(int id);
    void SetFrame(int id);
    void SetName(const std::string& text);
    bool CanConfirm() const;

    void OnClickBtnOK();
    void OnClickBtnEditName();
    void OnClickBtnAvatar();
    void OnClickBtnFrame();

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildGrid(bool avatars);
    void Select(AvatarItemController* cell, bool avatars);
    void UpdateBtnOK();
    void ShowUnlockBubble(AvatarItemController* cell);
    void StarterPackStep();
    static inline SceneInstance<EditProfileController> instance_;
};

}  // namespace game
