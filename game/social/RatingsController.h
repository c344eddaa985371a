#pragma once
// The leaderboard tab of the social hub: teams and players, each global and in the player's country,
// every list fetched the first time it is chosen and kept while the component lives; the player's own
// row and team row are pinned outside the lists while they are out of sight (checked every 0.1 s).
// A component of the hub's template.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/social/JoinTeamController.h"
#include "game/social/MemberData.h"
#include "game/social/MyTeamController.h"
#include "game/social/TeamData.h"

namespace game {

class RatingsController final : public engine::ComponentOf<RatingsController> {
public:
    const char* TypeName() const override { return "RatingsController"; }
    static constexpr float kMaskPeriod = 0.1f;
    static RatingsController* instance();

    engine::Handle<engine::Button> btnTopTeam, btnTopPlayers, btnTopGlobalTeam, btnTopCountryTeam,
        btnTopGlobalPlayers, btnTopCountryPlayers;
    engine::Handle<engine::GameObject> GroupTeam, GroupPlayers, objTopGlobalTeam, objTopCountryTeam,
        objTopGlobalPlayers, objTopCountryPlayers;
    engine::Handle<engine::GameObject> parentTopGlobalTeam, parentTopCountryTeam, parentTopGlobalPlayers,
        parentTopCountryPlayers;
    engine::Handle<engine::RectTransform> viewportTeamGlobal, viewportTeamCountry, viewportPlayerGlobal,
        viewportPlayerCountry;
    engine::Handle<engine::GameObject> itemTeam, itemMember;
    engine::Handle<SocialItemTeam> itemMyTeamGlobal, itemMyTeamCountry;
    engine::Handle<ItemMember> itemMeGlobal, itemMeCountry;
    engine::Handle<engine::GameObject> itemMyTeamInGlobalRank, itemMyTeamInCountry, itemMeInGlobalRank,
        itemMeInCountryRank;
    std::vector<TeamData> teamDatasGlobal;
    std::vector<MemberData> playersDatasGlobal;
    bool isInitGlobalTeam = false, isInitCountryTeam = false, isInitGlobalPlayers = false,
         isInitCountryPlayers = false;
    std::vector<engine::Sprite> sprBtn;
    engine::Handle<engine::Text> txtTopTeam, txtTopPlayers, txtGlobalTopTeamTextStyle,
        txtCountryTopTeamTextStyle, txtGlobaTopPlayersTextStyle, txtCountryTopPlayersTextStyle,
        txtCountryTopTeam, txtCountryTopPlayers;

    void ClickButtonTopTeam();
    void ClickButtonTopPlayers();
    void ClickButtonTopGlobalTeam();
    void ClickButtonTopCountryTeam();
    void CLickButtonTopGlobalPlayers();
    void ClickButtonTopCountryPlayers();
    void CheckRankMyTeam();
    void SetMask();
    void SetMaskCountry();
    void SetMaskMeGlobal();
    void SetMaskMECountry();

    // Whether a pinned row's original is in sight: false without a row, true without a viewport.
    static bool InSight(engine::GameObject* row, engine::RectTransform* viewport);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum List { GlobalTeams, CountryTeams, GlobalPlayers, CountryPlayers, kLists };
    void Fetch(List list);
    void ShowTeams(List list, const std::vector<TeamData>& teams);
    void ShowPlayers(List list, const std::vector<MemberData>& players);
    void SwitchCountry(bool teams);
    void Look(engine::Button* button, int sprite);
    void Style(engine::Text* label, const char* style);
    void MainTabs(bool teams);
    bool pending_[kLists] = {};
    bool rankAsked_ = false;
};

}  // namespace game
