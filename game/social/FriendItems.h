#pragma once
// Rows of a friends list (asking friends for lives, listing them by rank). No screen fills them yet;
// they keep what a list would hand them. Owned by their row objects.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class SocialItemFriends final : public engine::ComponentOf<SocialItemFriends> {
public:
    const char* TypeName() const override { return "SocialItemFriends"; }
    std::string _fbID;
    std::vector<engine::Sprite> lstSpriteRank;
    engine::Handle<engine::Image> imgRank, imgAvatar;
    engine::Handle<engine::Text> txtRank, txtUsername, txtTeamName, txtStars;

    void SetData(int rank, const std::string& fbID, int friendID, int avatar_id,
                 const std::string& avatar_url, int team_id, const std::string& fullName);
};

class SocialItemAskLives final : public engine::ComponentOf<SocialItemAskLives> {
public:
    const char* TypeName() const override { return "SocialItemAskLives"; }
    std::string _fbID;
    std::vector<engine::Sprite> lstSpriteRank;
    engine::Handle<engine::Image> imgRank, imgAvatar, imgAvatarTeam;
    engine::Handle<engine::Text> txtRank, txtUsername, txtTeamName, txtStars;
    engine::Handle<engine::Toggle> _checkItem;
    bool selected = false;

    void SetData(int id, int rank, const std::string& fbID, int friendID, int avatar_id,
                 const std::string& avatar_url, int team_id);
    void OnSelectItem() { selected = true; }
    void OnDisSelect() { selected = false; }

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace game
