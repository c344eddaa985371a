/*
 * Fills two kinds of friend row from plain values. Both keep the friend's _fbID and hide the team
 * widgets when team_id is 0. The ask-for-lives row also has a checkbox, whose changes Start routes
 * into the selected flag.
 */
#include "game/social/FriendItems.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/ShowObject.h"

namespace game {

// Only _fbID and team_id are used; the unnamed parameters are ignored. The team name is hidden for
// team 0 but not shown again for another team, so a row's earlier visibility carries over.
void SocialItemFriends::SetData(int, const std::string& fbID, int, int, const std::string&, int team_id,
                                const std::string&) {
    _fbID = fbID;
    if (engine::Image* rank = imgRank.Get()) rank->SetNativeSize();
    if (team_id == 0) Show(txtTeamName, false);
}

// Team 0 means no team here, so the team avatar is hidden together with the team name.
void SocialItemAskLives::SetData(int, int, const std::string& fbID, int, int, const std::string&,
                                 int team_id) {
    _fbID = fbID;
    if (team_id == 0) {
        Show(imgAvatarTeam, false);
        Show(txtTeamName, false);
    }
}

// Clears the tick whenever the row is enabled, so a row shown again does not start with an earlier
// choice.
void SocialItemAskLives::OnEnable() {
    if (engine::Toggle* check = _checkItem.Get()) check->SetIsOn(false);
}

// The listener is what keeps selected equal to the checkbox: on calls OnSelectItem, off calls
// OnDisSelect. Code that sets selected directly would leave the box unchanged.
void SocialItemAskLives::Start() {
    if (engine::Toggle* check = _checkItem.Get())
        check->onValueChanged.Connect([this](bool on) { on ? OnSelectItem() : OnDisSelect(); });
}

namespace {
const bool kRegistered = [] {
    using engine::TypeRegistry;
    TypeRegistry::Register<SocialItemFriends>("SocialItemFriends")
        .Field("lstSpriteRank", &SocialItemFriends::lstSpriteRank)
        .Field("imgRank", &SocialItemFriends::imgRank)
        .Field("imgAvatar", &SocialItemFriends::imgAvatar)
        .Field("txtRank", &SocialItemFriends::txtRank)
        .Field("txtUsername", &SocialItemFriends::txtUsername)
        .Field("txtTeamName", &SocialItemFriends::txtTeamName)
        .Field("txtStars", &SocialItemFriends::txtStars);
    TypeRegistry::Register<SocialItemAskLives>("SocialItemAskLives")
        .Field("lstSpriteRank", &SocialItemAskLives::lstSpriteRank)
        .Field("imgRank", &SocialItemAskLives::imgRank)
        .Field("imgAvatar", &SocialItemAskLives::imgAvatar)
        .Field("imgAvatarTeam", &SocialItemAskLives::imgAvatarTeam)
        .Field("txtRank", &SocialItemAskLives::txtRank)
        .Field("txtUsername", &SocialItemAskLives::txtUsername)
        .Field("txtTeamName", &SocialItemAskLives::txtTeamName)
        .Field("txtStars", &SocialItemAskLives::txtStars)
        .Field("_checkItem", &SocialItemAskLives::_checkItem);
    return true;
}();
}  // namespace

}  // namespace game
