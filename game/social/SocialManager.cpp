/*
 * Runs the social hub window: it chooses which panels, tab buttons and title icon are visible and
 * loads the player's team for the detail tab. UpdateUI sets the starting view from the feature
 * lock and the stored team id, and the click handlers switch between panels from there. The detail
 * panel depends on the server: GetDataTeam sends the request, its reply fills SocialDataManager,
 * and ShowAboutTeam then shows the panel from that data. Closing the window marks the listed chat
 * messages as seen.
 */
#include "game/social/SocialManager.h"

#include "engine/anim/SkeletonHost.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/LoadSocial.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/social/AboutTeamController.h"
#include "game/social/ChatController.h"
#include "game/social/CreateTeamController.h"
#include "game/social/MyTeamController.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TableSocial.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"

namespace game {
namespace {

SceneInstance<SocialManager> instance;

// The request name is fixed, so this serves only the team-info request in GetDataTeam.
void Track(ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackConnectServer("APITeamGetInfo", state);
}

// Reads the id from the saved data model, not from the cached team, so it can be non-zero while no
// team has been fetched yet. 0 means no team, also when there is no model.
int TeamID() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->social.TeamID() : 0;
}

}  // namespace

SocialManager* SocialManager::Instance() { return instance.Get(); }

bool SocialManager::CanShowButton() { return GameUtils::CheckUnlockFeature(GameSetting::LevelUnlock_Social); }

engine::Sprite SocialManager::LogoSprite(int number) {
    // Falls back to logo 1 twice: here for a number outside 1 to kLogoCount, such as 0, and below
    // for a number in range whose image cannot be found.
    const int logo = number >= 1 && number <= kLogoCount ? number : 1;
    auto sprite = engine::Sprite::Named("Social/Avatar/Ui_social_avt_" + std::to_string(logo));
    return sprite.HasImage() ? sprite : engine::Sprite::Named("Social/Avatar/Ui_social_avt_1");
}

int SocialManager::StateChat() {
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a configuration manager, the value of a default-built table applies.
    return config ? config->tableSocial.StateChat : TableSocial{}.StateChat;
}

void SocialManager::Awake() {
    PopWindowsBase::Awake();
    instance.Take(this);
    game::Show(objChatComingSoon, false);
}

void SocialManager::OnDestroy() {
    instance.Release(this);
    PopWindowsBase::OnDestroy();
}

void SocialManager::OnShow() {
    // OnHide releases the instance, so a window that is shown again without a new Awake has to
    // take it back.
    instance.Take(this);
    PopWindowsBase::OnShow();
}

void SocialManager::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    const std::pair<engine::Handle<engine::Button>*, void (SocialManager::*)()> tabs[] = {
        {&btnCreate, &SocialManager::ClickButtonCreate},
        {&btnJoin, &SocialManager::ShowJoinTeam},
        {&btnRank, &SocialManager::ClickButtonRank},
        {&btnDetail, &SocialManager::OnClickButtonDetail},
        {&btnChat, &SocialManager::ClickButtonChat}};
    for (auto [button, handler] : tabs)
        if (engine::Button* b = button->Get()) {
            // Cleared first, so that a repeated call does not leave two handlers on a button and
            // run each click twice. This also drops handlers connected earlier by other code.
            b->onClick.Clear();
            b->onClick.Connect([this, handler] { (this->*handler)(); });
        }
}

void SocialManager::OnHide(bool close) {
    instance.Release(this);
    // Whichever tab was open, closing the hub counts the chat as read: the unseen list is emptied
    // and the marker moves to the last message of another player in the current list.
    SocialDataManager::ResetChatNewMessage();
    SocialDataManager::SetLastSeenMsgOfFriend();
    PopWindowsBase::OnHide(close);
}

void SocialManager::ClosePopup() { OnHide(true); }

void SocialManager::Loading(float timeDestroy) {
    if (LoadSocial* overlay = loadSocial.Get()) {
        overlay->gameObject()->SetActive(true);
        overlay->SefDestroyLoad(timeDestroy);
    }
}

void SocialManager::SetActiceLoading(bool isactive) { game::Show(loadSocial, isactive); }

void SocialManager::Draw(Tab tab, bool selected, bool backgroundOnly) {
    // Indexed by the value of Tab, so the rows must stay in the order of that enum; a new tab
    // needs its row at the matching place.
    const std::pair<engine::Handle<engine::Button>*, engine::Handle<engine::Text>*> parts[] = {
        {&btnCreate, &txtCreate},
        {&btnJoin, &txtJoin},
        {&btnRank, &txtRank},
        {&btnDetail, &txtDetails},
        {&btnChat, &txtChat}};
    auto [button, label] = parts[static_cast<int>(tab)];
    // Background 0 is the unselected look, 1 the selected one, and 2 the selected look of Join
    // alone. If sprbtn is too short for the index, the button keeps its present sprite.
    const std::size_t background = !selected ? 0 : tab == Tab::Join ? 2 : 1;
    if (engine::Button* b = button->Get())
        if (auto* image = b->gameObject()->GetComponent<engine::Image>(); image && background < sprbtn.size())
            image->SetSprite(sprbtn[background]);
    // The locked view uses this to change the button image and leave the label style alone.
    if (backgroundOnly) return;
    if (engine::Text* text = label->Get())
        if (auto* style = text->gameObject()->GetComponent<TextStyle>())
            style->ChangeStyleText(selected ? kStyleSelected : kStyleNormal);
}

// A negative icon hides the title; 0, 1 and 2 are used for the locked view, the ranking and the
// join list. An index past the end of iconTitle still shows the title, with the sprite it already
// had.
void SocialManager::Header(int icon) {
    engine::Image* title = imgTitle.Get();
    if (!title) return;
    if (icon < 0) {
        game::Show(title, false);
        return;
    }
    if (icon < static_cast<int>(iconTitle.size())) title->SetSprite(iconTitle[icon]);
    game::Show(title, true);
}

// Tests three states in order, and the first that fits wins: feature locked, no team, in a team.
// The lock comes first, so a stored team id does not open the hub below the unlock level.
void SocialManager::UpdateUI() {
    if (!CanShowButton()) {
        game::Show(btnJoin, false);
        game::Show(objLock, true);
        game::Show(imgAvatarTeam, false);
        Draw(Tab::Create, true, true);
        Draw(Tab::Join, false, true);
        Draw(Tab::Rank, false, true);
        game::Show(objChatComingSoon, false);
        return;
    }
    // The title is not touched in this state, so an icon set by the caller beforehand stays;
    // ResetUILeaveTeam relies on that.
    if (TeamID() == 0) {
        game::Show(imgAvatarTeam, false);
        game::Show(_createTeam, true);
        game::Show(btnDetail, false);
        game::Show(btnChat, false);
        game::Show(btnCreate, true);
        game::Show(btnJoin, true);
        game::Show(btnRank, true);
        Draw(Tab::Create, true);
        Draw(Tab::Join, false);
        Draw(Tab::Rank, false);
        for (auto* panel : {&ratingsController, &_joinTeam}) game::Show(*panel, false);
        game::Show(_chatController, false);
        game::Show(objChatComingSoon, false);
        return;
    }
    Header(-1);
    // Null until the first fetch has ended, even with a stored team id; the hub then shows logo 1
    // and an empty name.
    const auto team = SocialDataManager::GetMyTeamData();
    if (engine::Image* logo = imgAvatarTeam.Get()) {
        logo->SetSprite(LogoSprite(team ? team->avatar_id : 1));
        game::Show(logo, true);
    }
    if (engine::Text* name = txtTeamName.Get()) {
        // Turned off before the name is set, so that markup inside a team name appears as plain
        // characters.
        name->SetSupportRichText(false);
        name->SetText(team ? team->name : std::string());
    }
    game::Show(_createTeam, false);
    game::Show(btnDetail, true);
    game::Show(btnRank, true);
    game::Show(btnChat, true);
    game::Show(btnCreate, false);
    game::Show(btnJoin, false);
    Draw(Tab::Chat, true);
    Draw(Tab::Detail, false);
    Draw(Tab::Rank, false);
    game::Show(ratingsController, false);
    game::Show(_joinTeam, false);
    game::Show(_chatController, true);
    // Any StateChat other than 1 puts the coming-soon notice up.
    game::Show(objChatComingSoon, StateChat() != 1);
}

void SocialManager::ClickButtonCreate() {
    SocialUi::Click();
    const bool locked = !CanShowButton();
    // While locked, the lock object takes the place of the create panel and the title gets icon 0;
    // once unlocked, the title stays as it was.
    if (locked) Header(0);
    game::Show(objLock, locked);
    if (!locked) game::Show(_createTeam, true);
    game::Show(ratingsController, false);
    game::Show(_joinTeam, false);
    Draw(Tab::Create, true);
    Draw(Tab::Join, false);
    Draw(Tab::Rank, false);
}

// Hides the lock without testing the unlock level. UpdateUI hides the join button while the
// feature is locked, so the tab is not offered then.
void SocialManager::ShowJoinTeam() {
    SocialUi::Click();
    Header(2);
    game::Show(objLock, false);
    game::Show(_joinTeam, true);
    game::Show(ratingsController, false);
    game::Show(_createTeam, false);
    Draw(Tab::Join, true);
    Draw(Tab::Create, false);
    Draw(Tab::Rank, false);
}

void SocialManager::ClickButtonRank() {
    SocialUi::Click();
    Header(1);
    game::Show(imgAvatarTeam, false);
    game::Show(objLock, false);
    game::Show(ratingsController, true);
    // The ranking can be opened with or without a team, so the panels of both views are hidden
    // here and the other four tabs are drawn unselected.
    for (auto* panel : {&aboutMyTeam, &_createTeam, &_joinTeam, &objChatComingSoon})
        game::Show(*panel, false);
    game::Show(_chatController, false);
    Draw(Tab::Rank, true);
    for (Tab tab : {Tab::Detail, Tab::Chat, Tab::Create, Tab::Join}) Draw(tab, false);
}

void SocialManager::OnClickButtonDetail() {
    SocialUi::Click();
    Header(-1);
    game::Show(imgAvatarTeam, true);
    game::Show(objLock, false);
    game::Show(_chatController, false);
    game::Show(objChatComingSoon, false);
    game::Show(ratingsController, false);
    Draw(Tab::Detail, true);
    Draw(Tab::Rank, false);
    Draw(Tab::Chat, false);
    // Only the tab is switched at once. The panel itself appears when the reply reaches
    // ShowAboutTeam, and after a failed request it is not opened.
    GetDataTeam(TeamID(), aboutMyTeam.Get());
}

void SocialManager::ClickButtonChat() {
    SocialUi::Click();
    Header(-1);
    game::Show(imgAvatarTeam, true);
    // Exactly one of the two is shown: the chat for StateChat 1, the notice for any other value.
    const bool chat = StateChat() == 1;
    game::Show(_chatController, chat);
    game::Show(objChatComingSoon, !chat);
    game::Show(ratingsController, false);
    game::Show(aboutMyTeam, false);
    Draw(Tab::Chat, true);
    Draw(Tab::Detail, false);
    Draw(Tab::Rank, false);
}

void SocialManager::ClickButtonMyTeam() {
    SocialUi::Click();
    Header(-1);
    GetDataTeam(TeamID(), aboutMyTeam.Get());
}

// The reply overwrites the cached team and members of the player, so teamId must be the player's
// own team; both callers here pass TeamID(). Without a REST client nothing happens, and the
// overlay is not raised either.
void SocialManager::GetDataTeam(int teamId, engine::GameObject* about) {
    APIServerManager* client = APIServerManager::Instance();
    if (!client) return;
    Track(ConnectServerState::StartConnect);
    auto request = APIBase::New<APITeamGetInfo>();
    request->AddField("team_id", teamId);
    Loading(kLoadingSeconds);
    // The panel may be destroyed before the reply arrives; the handle then gives null and
    // ShowAboutTeam falls back to aboutMyTeam.
    engine::Handle<engine::GameObject> panel(about);
    client->SendPostAPI(
        std::move(request),
        [panel](APIResultBase& reply) {
            if (reply.IsSucessRequest()) {
                auto* info = dynamic_cast<APITeamGetInfoResult*>(&reply);
                if (SocialDataManager* cache = SocialDataManager::Instance(); cache && info) {
                    // The setter moves the former team to prevTeamData. No team-data event is
                    // raised on this path, so its listeners are not told.
                    cache->teamData(info->teamDatas);
                    cache->memberDatas = info->memberDatas.value_or(std::vector<MemberData>{});
                }
                // Looked up when the reply arrives instead of being captured: if the hub was
                // closed meanwhile, the cache is still updated and nothing is drawn.
                SocialManager* hub = Instance();
                if (hub && SocialDataManager::GetMyTeamData()) hub->ShowAboutTeam(panel.Get());
                if (hub) hub->SetActiceLoading(false);
            }
            // Also reached when the server refuses the request: it records that an answer came,
            // not that a team was found.
            Track(ConnectServerState::Connected);
        },
        [](std::int64_t, const std::string&) {
            // The warning appears even if the hub has been closed; only the overlay needs the
            // window.
            SocialUi::Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
            if (SocialManager* hub = Instance()) hub->SetActiceLoading(false);
            Track(ConnectServerState::ConnectError);
        });
}

void SocialManager::ShowAboutTeam(engine::GameObject* about) {
    Draw(Tab::Detail, true);
    Draw(Tab::Rank, false);
    Draw(Tab::Chat, false);
    Header(-1);
    engine::GameObject* panel = about ? about : aboutMyTeam.Get();
    game::Show(panel, true);
    game::Show(ratingsController, false);
    game::Show(_chatController, false);
    SocialDataManager* cache = SocialDataManager::Instance();
    // The members are passed as the address of the manager's own list, not as a copy. A panel
    // without a MyTeamController is shown but not filled.
    if (auto* team = panel ? panel->GetComponent<MyTeamController>() : nullptr; team && cache)
        team->SetData(cache->teamData(), &cache->memberDatas);
}

void SocialManager::ShowAboutTeam(std::shared_ptr<TeamData> team, std::vector<MemberData> member) {
    // The popup may be set up after this call has returned, so the callback owns the team and the
    // members. The address given to SetData points into the callback and is good only as long as
    // the callback exists.
    if (UIController* opener = UIController::Instance())
        opener->InitAboutTeam([team = std::move(team), member = std::move(member)](PopWindowsBase* popup) {
            if (auto* about = dynamic_cast<AboutTeamController*>(popup)) about->SetData(team, &member);
        });
}

void SocialManager::SetUIChooseLogo() {
    if (UIController* opener = UIController::Instance()) opener->InitUIChooseLogo();
}

void SocialManager::ResetUILeaveTeam() {
    game::Show(aboutMyTeam, false);
    // Set before UpdateUI, which keeps the icon in the no-team view but hides the title if the
    // model still holds a team id. The id therefore has to be cleared before this is called.
    Header(1);
    UpdateUI();
    if (engine::GameObject* panel = _createTeam.Get())
        if (auto* create = panel->GetComponent<CreateTeamController>()) create->ResetUIText();
}

void MCSocial::PlayAnim() {
    const engine::Handle<engine::Component>* layers[] = {&animHead,    &animBang, &animHair,
                                                         &animDresses, &animHand, &animShoe};
    // Each layer restarts through Initialize(true) in the same call, so the body parts begin
    // together. An unset handle or a component that is no SkeletonHost yields null in the cast and
    // is skipped.
    for (const auto* layer : layers)
        if (auto* host = dynamic_cast<engine::SkeletonHost*>(layer->Get())) host->Initialize(true);
    // The accessory is optional and is restarted only while its object is switched on.
    if (engine::Component* accessory = animAccessory.Get();
        accessory && accessory->gameObject()->activeSelf())
        if (auto* host = dynamic_cast<engine::SkeletonHost*>(accessory)) host->Initialize(true);
}

namespace {
const bool kRegistered = [] {
    // Called first because SocialManager is registered with PopWindowsBase as its base.
    RegisterPopupTypes();
    using engine::TypeRegistry;
    TypeRegistry::Register<SocialManager>("SocialManager")
        .Base<PopWindowsBase>()
        .Field("_createTeam", &SocialManager::_createTeam)
        .Field("_joinTeam", &SocialManager::_joinTeam)
        .Field("aboutMyTeam", &SocialManager::aboutMyTeam)
        .Field("ratingsController", &SocialManager::ratingsController)
        .Field("_chatController", &SocialManager::_chatController)
        .Field("btnCreate", &SocialManager::btnCreate)
        .Field("btnJoin", &SocialManager::btnJoin)
        .Field("btnRank", &SocialManager::btnRank)
        .Field("btnDetail", &SocialManager::btnDetail)
        .Field("btnChat", &SocialManager::btnChat)
        .Field("txtCreate", &SocialManager::txtCreate)
        .Field("txtJoin", &SocialManager::txtJoin)
        .Field("txtRank", &SocialManager::txtRank)
        .Field("txtDetails", &SocialManager::txtDetails)
        .Field("txtChat", &SocialManager::txtChat)
        .Field("sprbtn", &SocialManager::sprbtn)
        .Field("iconTitle", &SocialManager::iconTitle)
        .Field("imgTitle", &SocialManager::imgTitle)
        .Field("imgAvatarTeam", &SocialManager::imgAvatarTeam)
        .Field("txtTeamName", &SocialManager::txtTeamName)
        .Field("objLock", &SocialManager::objLock)
        .Field("objChatComingSoon", &SocialManager::objChatComingSoon)
        .Field("loadSocial", &SocialManager::loadSocial);
    TypeRegistry::Register<MCSocial>("MCSocial")
        .Field("animHead", &MCSocial::animHead)
        .Field("animBang", &MCSocial::animBang)
        .Field("animHair", &MCSocial::animHair)
        .Field("animDresses", &MCSocial::animDresses)
        .Field("animHand", &MCSocial::animHand)
        .Field("animShoe", &MCSocial::animShoe)
        .Field("animAccessory", &MCSocial::animAccessory);
    TypeRegistry::Register<Background>("Background");
    return true;
}();
}  // namespace

}  // namespace game
