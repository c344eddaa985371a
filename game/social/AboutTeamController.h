#pragma once
// Another team's page: its logo, name, description, points, type, required level and members; join
// for a player without a team, edit for its owner, the team-points bubble, the leave warning, and a
// full-details copy inside the hub. Follows removals of members by asking the team again. A popup
// owned by the opener (a copy inside the hub is owned by the hub).
#include <any>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/ChatWidgets.h"
#include "game/social/MemberData.h"
#include "game/social/NoticeSocial.h"
#include "game/social/TeamData.h"

namespace game {

class AboutTeamController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "AboutTeamController"; }
    static AboutTeamController* Instance();

    // A copy inside another screen: the back key leaves it.
    bool inMain = false;
    std::shared_ptr<TeamData> teamData;
    std::vector<MemberData> members;
    engine::Handle<engine::GameObject> member, parent, transPoint, TeamDetails;
    engine::Handle<AboutTeamController> _teamdetails;
    engine::Handle<engine::Text> nameTeam, txtMember, txtDecription;
    engine::Handle<engine::Image> imgLogo;
    TextDot txtArea, txtType, txtLevel;
    engine::Handle<engine::Button> btnEdit, btnLeave, btnMenu, btnInfoPoint, btnJoin;

    void SetData(std::shared_ptr<TeamData> team, const std::vector<MemberData>* list);
    void SetUITeam(std::shared_ptr<TeamData> team);
    void ResetDataDetails(std::shared_ptr<TeamData> team);
    void JoinTeam();
    void ShowInfoPoint();
    void ShowTeamDetails();
    void ShowWarningLeave();
    void ShowEditTeam();
    void ClosePopup();
    void ClearList();
    void EventKickTeam(EventName event, std::any data);

    // The leave warning's text key and kind for the player and a team.
    static std::pair<const char*, TypeNotice> LeaveWarning(const TeamData& team);

    void OnShow() override;
    void OnHide(bool close) override;

protected:
    void OnDestroy() override;

private:
    void Unlisten();
};

}  // namespace game
