#pragma once
// The profile of one player, opened from a member row: name, team, points and level counts, avatar
// and frame on the profile tab; that player's achievements (fetched when the tab opens) as icons that
// open a bubble with the goal of the level reached. A popup owned by the opener.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/MemberData.h"
#include "game/social/TeamData.h"

namespace game {

class BubbleInfoAchie final : public engine::ComponentOf<BubbleInfoAchie> {
public:
    const char* TypeName() const override { return "BubbleInfoAchie"; }
    engine::Handle<engine::Text> txtNameAchie, txtScore;
    engine::Handle<engine::Button> btnHide;
    // The goal of an achievement's level from the table (achievement 20 in whole hours); -1 outside it.
    static int Goal(int id, int level);
    void SetUI(int id, int level);

protected:
    void OnEnable() override;
};

class ItemAchieSocial final : public engine::ComponentOf<ItemAchieSocial> {
public:
    const char* TypeName() const override { return "ItemAchieSocial"; }
    static constexpr float kBubbleRise = 130;
    int idAchie = 0;
    int Level = 0;
    engine::Handle<engine::Image> imgAchie;
    engine::Handle<engine::Button> btnInfo;
    engine::Handle<BubbleInfoAchie> bubble;
    void SetUIAchie(int id, int level);
    void OnPress();

protected:
    void OnEnable() override;
};

class MemberAbout final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "MemberAbout"; }
    static constexpr float kSelectedX = -513;
    static constexpr float kOtherX = -501;
    static MemberAbout* Instance();

    MemberData memberData;
    engine::Handle<engine::Text> txtName, txtTeam, txtPoint, txtTeamPoint, txtMainLevelPoint, txtEnlessPoint,
        txtPeakLevels;
    engine::Handle<engine::Image> avt, frame;
    engine::Handle<engine::GameObject> objProfile, objAchie, objNotice;
    engine::Handle<engine::Button> btnProfile, btnAchie, btnNotice, btnCancleNotice;
    engine::Sprite sprActive, sprDeActive;
    engine::Handle<engine::GameObject> itemAchie, parentAchie;

    void SetUI(std::shared_ptr<TeamData> team, const MemberData& member);
    void ClickBtnProfile();
    void ClickButtonAchieve();
    void GetDataAchie();
    void OnShowNotice();
    void ClosePopupNotice();
    void ClosePopup();

    void OnShow() override;
    void OnHide(bool close) override;

protected:
    void OnDestroy() override;

private:
    void Tabs(bool profile);
    bool fetching_ = false;
};

}  // namespace game
