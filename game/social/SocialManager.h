#pragma once
// The social hub: the one popup of everything about teams. Its tabs switch between the create, join,
// my-team, ratings and chat panels; which opens is decided by the player's state each time it is shown
// (the locked view below the unlock level, create without a team, chat in one). It also owns the
// loading overlay the team requests show while they wait (20 s at most). Owned by the popup opener.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/MemberData.h"
#include "game/social/TeamData.h"

namespace game {

class ChatController;
class LoadSocial;

class SocialManager final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SocialManager"; }
    static constexpr float kLoadingSeconds = 20;
    static constexpr const char* kStyleSelected = "TextBlue";
    static constexpr const char* kStyleNormal = "ButtonBlue";
    static constexpr int kLogoCount = 50;

    static SocialManager* Instance();
    static bool CanShowButton();
    // The sprite of a team logo; numbers outside 1..50 show logo 1.
    static engine::Sprite LogoSprite(int number);

    // The team panels (create, join, my team, ratings) and the chat.
    engine::Handle<engine::GameObject> _createTeam, _joinTeam, aboutMyTeam, ratingsController;
    engine::Handle<ChatController> _chatController;
    engine::Handle<engine::Button> btnCreate, btnJoin, btnRank, btnDetail, btnChat;
    engine::Handle<engine::Text> txtCreate, txtJoin, txtRank, txtDetails, txtChat;
    std::vector<engine::Sprite> sprbtn, iconTitle;
    engine::Handle<engine::Image> imgTitle, imgAvatarTeam;
    engine::Handle<engine::Text> txtTeamName;
    engine::Handle<engine::GameObject> objLock, objChatComingSoon;
    engine::Handle<LoadSocial> loadSocial;

    void Loading(float timeDestroy);
    void SetActiceLoading(bool isactive);
    void UpdateUI() override;
    void GetDataTeam(int teamId, engine::GameObject* about);
    void ShowAboutTeam(engine::GameObject* about);
    void ShowAboutTeam(std::shared_ptr<TeamData> team, std::vector<MemberData> member);
    void SetUIChooseLogo();
    void ResetUILeaveTeam();
    void ClickButtonCreate();
    void ShowJoinTeam();
    void ClickButtonRank();
    void OnClickButtonDetail();
    void ClickButtonChat();
    void ClickButtonMyTeam();
    void ClosePopup();

    void OnShow() override;
    void InitButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Tab { Create, Join, Rank, Detail, Chat };
    void Draw(Tab tab, bool selected, bool backgroundOnly = false);
    void Header(int icon);
    static int StateChat();
};

// The hub's character figure: its skeleton layers are set up again when it starts.
class MCSocial final : public engine::ComponentOf<MCSocial> {
public:
    const char* TypeName() const override { return "MCSocial"; }
    engine::Handle<engine::Component> animHead, animBang, animHair, animDresses, animHand, animShoe,
        animAccessory;
    void PlayAnim();

protected:
    void Start() override { PlayAnim(); }
};

class Background final : public engine::ComponentOf<Background> {
public:
    const char* TypeName() const override { return "Background"; }
};

}  // namespace game
