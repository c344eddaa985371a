#pragma once
// Finding a team: the join tab of the social hub lists the teams the server suggests (asked once per
// panel object), the search popup looks teams up by name, and each team row shows a team with its
// place and offers joining ("team_join", then "team_me" tells whether the player is in) and its
// details. The leaderboards reuse the row. Panels and rows are owned by their templates.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/TeamData.h"

namespace game {

class SocialItemTeam final : public engine::ComponentOf<SocialItemTeam> {
public:
    const char* TypeName() const override { return "SocialItemTeam"; }
    engine::Handle<engine::Image> TeamLogo, imgRank;
    engine::Handle<engine::Text> txtRank, txtNameTeam, txtMember, txtPoint;
    engine::Handle<engine::Button> btnJoin, btnDetail;
    int IDTeam = 0;
    TeamData teamData;
    int rankID = 0;

    // The rank picture of a place: "Social/Ratings/<1..3>", else "Social/Ratings/4" (not drawn).
    static std::string RankSprite(int rank);
    void ShowInfoTeam(int rank, const TeamData& team);
    void JoinTeam();
    void ShowTeamDetails();
    void ShowDetails() {}

    // Joins a team: "team_join" and, accepted, "team_me"; a player who is then a member gets the team
    // keys, the cache reloaded (the hub and the chat follow) and `joined` run.
    static void Join(int teamId, std::function<void()> joined);

protected:
    void OnEnable() override;
};

// Removes the rows of a team list and hides its no-results panel.
void ClearTeamRows(engine::GameObject* target, engine::GameObject* noResults);
// One row per team under the list, places counted from 1.
void FillTeamRows(engine::GameObject* original, engine::GameObject* target,
                  const std::vector<TeamData>& teams);

class JoinTeamController final : public engine::ComponentOf<JoinTeamController> {
public:
    const char* TypeName() const override { return "JoinTeamController"; }
    engine::Handle<engine::Button> btnSearch, btnCreate, btnClose, btnResetDefaultTeam;
    engine::Handle<engine::InputField> _txtTeamName;
    engine::Handle<engine::Text> txtTeamName, txtNames;
    engine::Handle<engine::GameObject> itemTeam, _target, objNoResults;
    std::vector<TeamData> teamDatas;

    void LoadTeam();
    void OnSearchClick();
    void ResetBackDefault();
    void ClearList();
    void ClickButtonCreate();
    void OnClose();

protected:
    void OnEnable() override;

private:
    bool loading_ = false;
};

class FindTeamController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "FindTeamController"; }
    static FindTeamController* instance();
    engine::Handle<engine::Button> btnSearch, btnResetDefaultTeam;
    engine::Handle<engine::InputField> _txtTeamName;
    engine::Handle<engine::Text> txtTeamName, txtNames;
    engine::Handle<engine::GameObject> itemTeam, _target, objNoResults;

    void OnSearchClick();
    void ResetBackDefault();
    void ClearList();

    void OnShow() override;

protected:
    void OnDestroy() override;
};

}  // namespace game
