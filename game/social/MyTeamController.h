#pragma once
// The my-team tab of the social hub and its member rows: the team's logo, name, points, type, required
// level and description, the members in the server's order with the player's own row pinned below
// the list while it is scrolled out of view (checked every 0.1 s), and the owner's menu of a member
// (profile, hand-over, removal). Rows and menus follow the member events of the bus (a removal, a
// hand-over, another row's details). Panel and rows are owned by their templates.
#include <any>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/social/ChatWidgets.h"
#include "game/social/MemberData.h"
#include "game/social/TeamData.h"

namespace game {

// A member's avatar: 999 shows avatar 1 until the picture at avatar_url arrives at 252 x 252.
void ShowMemberAvatar(engine::Image* image, const MemberData& member);
// True when the row's position lies inside the viewport on screen; also without a row or a viewport.
bool RowInView(engine::GameObject* row, engine::RectTransform* viewport);

class MemberManager final : public engine::ComponentOf<MemberManager> {
public:
    const char* TypeName() const override { return "MemberManager"; }
    engine::Handle<engine::Button> btnDetails, btnHandOver, btnRemove, btnArea;
    MemberData member;
    std::shared_ptr<TeamData> teamData;
    void ShowDetails();
    void ClickHandOver();
    void ClickRemoveMember();

protected:
    void OnEnable() override;
};

class ItemMember final : public engine::ComponentOf<ItemMember> {
public:
    const char* TypeName() const override { return "ItemMember"; }
    engine::Handle<engine::Text> txtName, txtPoint, txtRank;
    engine::Handle<engine::Image> imgAvatar, imgFrame, ImgBG;
    engine::Sprite sprBGYou;
    engine::Handle<engine::GameObject> objLeader;
    engine::Handle<engine::Button> btnDetails;
    engine::Handle<MemberManager> memberManager;
    MemberData member;
    int idMember = 0;
    int owner_id = 0;
    std::shared_ptr<TeamData> teamData;

    void SetUI(const MemberData& data, int ownerID, std::shared_ptr<TeamData> team, int rank);
    void ClickButtonDetails();
    void HandOverMember(EventName event, std::any data);
    void ResetKickStage(EventName event, std::any data);
    void ResetClickDetais(EventName event, std::any data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideMenu();
};

class MyTeamController final : public engine::ComponentOf<MyTeamController> {
public:
    const char* TypeName() const override { return "MyTeamController"; }
    static constexpr float kMaskPeriod = 0.1f;
    static MyTeamController* Instance();

    std::shared_ptr<TeamData> teamData;
    std::vector<MemberData> members;
    engine::Handle<engine::GameObject> member, parent, objMeInRank;
    engine::Handle<engine::RectTransform> viewPort;
    engine::Handle<ItemMember> memberMe;
    engine::Handle<engine::Text> nameTeam, txtMember, txtDecription;
    engine::Handle<engine::Image> imgLogo;
    TextDot txtArea, txtType, txtLevel;
    engine::Handle<engine::Button> btnMenu;

    void SetData(std::shared_ptr<TeamData> team, const std::vector<MemberData>* list);
    void SetUITeam(std::shared_ptr<TeamData> team);
    void ShowTeamDetails();
    void SetMask();
    bool checkInvi() const;
    void ClearList();
    void EventKickTeam(EventName event, std::any data);
    void ShowEditTeam();
    void ClosePopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Fills the shared team lines of a panel (name, members, logo, description, label rows).
void ShowTeamLines(const TeamData& team, engine::Text* name, engine::Text* count, engine::Text* description,
                   engine::Image* logo, TextDot& points, TextDot& type, TextDot& level);
// Removes every child of a list but the first.
void ClearRows(engine::GameObject* parent);
// A copy of a row template under a list, shown.
engine::GameObject* NewRow(engine::GameObject* original, engine::GameObject* parent);

}  // namespace game
