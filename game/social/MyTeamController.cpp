/*
 * Shows the player's team as ranked member rows, plus a pinned copy of the player's own row that
 * appears while the real one is scrolled out of sight. SetData rebuilds the list, and the rows
 * share one TeamData. Later changes arrive as events carrying a member id: a kick hides the
 * matching row and makes the panel fetch the team again, a hand-over moves the leader mark, and a
 * click on one row closes the menus of the others. The free functions for avatars, team lines and
 * row lists also serve other screens.
 */
#include "game/social/MyTeamController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/popups/UIController.h"
#include "game/social/InfoMyTeam.h"
#include "game/social/MemberAbout.h"
#include "game/social/NoticeSocial.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialResouces.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

SceneInstance<MyTeamController> shown;
constexpr const char* kMask = "SetMask";

// OnEnable may run many times on one object; clearing first keeps a single handler per button.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

// The cast needs exactly an int: an empty event or another type, even a long, gives 0.
int IdOf(const std::any& data) {
    if (const int* id = std::any_cast<int>(&data)) return *id;
    return 0;
}

// Team and member are captured by value, so the profile can still be filled if a list rebuild
// destroys the row that asked for it.
void OpenProfile(std::shared_ptr<TeamData> team, MemberData member) {
    if (UIController* opener = UIController::Instance())
        opener->InitUIMemberAbout(
            [team = std::move(team), member = std::move(member)](PopWindowsBase* popup) {
                if (auto* about = dynamic_cast<MemberAbout*>(popup)) about->SetUI(team, member);
            });
}

}  // namespace

void ShowMemberAvatar(engine::Image* image, const MemberData& member) {
    if (!image) return;
    if (member.avatar_id != 999) {
        image->SetSprite(GameUtils::GetAvatarIcon(member.avatar_id));
        return;
    }
    // Avatar 1 is drawn first as a placeholder, so a member with an empty address or a picture
    // that never arrives still has an image.
    image->SetSprite(GameUtils::GetAvatarIcon(1));
    SocialResouces* pictures = SocialResouces::Instance();
    if (!pictures || member.avatar_url.empty()) return;
    // The image may be destroyed while the picture loads; the handle then gives null and the
    // result is dropped.
    engine::Handle<engine::Image> target(image);
    pictures->LoadFaceBookOrGoogleAvatar(member.avatar_url, [target](const engine::Sprite& picture) {
        engine::Image* shown = target.Get();
        if (!shown) return;
        shown->SetSprite(picture);
        if (auto* rect = engine::RectTransform::Of(shown->gameObject())) rect->SetSizeDelta({252, 252});
    });
}

// Tests a single point, the row's position, so a row whose edge is still visible counts as out of
// view once that point leaves the viewport. A missing row or viewport counts as in view, which
// keeps the pinned row hidden.
bool RowInView(engine::GameObject* row, engine::RectTransform* viewport) {
    if (!row || !viewport) return true;
    const engine::Vec3 at = row->transform().position();
    return engine::RectTransform::RectangleContainsScreenPoint(*viewport, viewport->WorldToScreenPoint(at));
}

void ShowTeamLines(const TeamData& team, engine::Text* name, engine::Text* count, engine::Text* description,
                   engine::Image* logo, TextDot& points, TextDot& type, TextDot& level) {
    TeamCall::Plain(name, team.name);
    TeamCall::Plain(count, TeamCall::Members(team.member));
    TeamCall::Logo(logo, team.avatar_id);
    TeamCall::Rows(points, type, level, team);
    TeamCall::Plain(description, team.description);
}

void ClearRows(engine::GameObject* parent) {
    if (!parent) return;
    // Child 0 stays. Counting down keeps the remaining indices valid while children are detached:
    // with four children it removes 3, 2 and 1.
    for (int i = parent->childCount() - 1; i >= 1; --i) {
        engine::GameObject* row = parent->GetChild(i);
        row->SetActive(false);
        // Detached at once, so the parent holds just its first child before new rows are added,
        // whenever the destruction itself takes effect.
        row->SetParent(nullptr);
        engine::Destroy(row);
    }
}

engine::GameObject* NewRow(engine::GameObject* original, engine::GameObject* parent) {
    if (!original || !parent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, parent);
    // The template may be inactive in the scene, and its copy would then start inactive too.
    copy->SetActive(true);
    return copy;
}

// --- the owner's menu of a member ---

void MemberManager::OnEnable() {
    Bind(btnDetails.Get(), [this] { ShowDetails(); });
    Bind(btnHandOver.Get(), [this] { ClickHandOver(); });
    Bind(btnRemove.Get(), [this] { ClickRemoveMember(); });
    Bind(btnArea.Get(), [this] { game::Show(this, false); });
}

void MemberManager::ShowDetails() {
    SocialUi::Click();
    game::Show(this, false);
    // Uses the team and member that ItemMember::ClickButtonDetails stored here before showing the
    // menu.
    OpenProfile(teamData, member);
}

// Nothing is removed here: the notice opens with the member's id and the KickMember kind. The id
// is copied, so the menu may switch to another member meanwhile.
void MemberManager::ClickRemoveMember() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance())
        opener->InitNoticeSocial([id = member.id](PopWindowsBase* popup) {
            if (auto* notice = dynamic_cast<NoticeSocial*>(popup))
                notice->SetUI(TeamCall::Term("Social/Remove_Content"), TypeNotice::KickMember, id);
        });
}

void MemberManager::ClickHandOver() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance())
        opener->InitHandOverPopup([id = member.id](PopWindowsBase* popup) {
            // Hand-over uses a popup of its own but the same NoticeSocial class; the notice kind
            // tells the two questions apart.
            if (auto* notice = dynamic_cast<NoticeSocial*>(popup))
                notice->SetUI(TeamCall::Term("Social/Assign_target"), TypeNotice::HandOver, id);
        });
}

// --- a member row ---

void ItemMember::SetUI(const MemberData& data, int ownerID, std::shared_ptr<TeamData> team, int rank) {
    member = data;
    idMember = data.id;
    owner_id = ownerID;
    TeamCall::Plain(txtName.Get(), data.name);
    TeamCall::Plain(txtPoint.Get(), std::to_string(data.TotalLevelNormal));
    game::Show(objLeader, false);
    ShowMemberAvatar(imgAvatar.Get(), data);
    if (engine::Image* frame = imgFrame.Get()) frame->SetSprite(GameUtils::GetFrameIcon(data.avatar_frame));
    TeamCall::Plain(txtRank.Get(), std::to_string(rank));
    // The mark is shown when the member's id equals the owner's, for the pinned row as well as the
    // listed ones.
    game::Show(objLeader, owner_id == idMember);
    // The player's own row gets a different background, if the template provides one. It is never
    // set back here, which works because SetData creates new rows and fills the pinned row with
    // the player alone.
    if (data.id == DataLoginUtils::SyncUserId() && ImgBG && sprBGYou.HasImage()) ImgBG->SetSprite(sprBGYou);
    teamData = std::move(team);
}

void ItemMember::OnEnable() {
    Bind(btnDetails.Get(), [this] { ClickButtonDetails(); });
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::HandOverMember, EventDispatcher::Handler(this, &ItemMember::HandOverMember),
                    0);
    bus.AddListener(EventName::KickMember, EventDispatcher::Handler(this, &ItemMember::ResetKickStage), 0);
    bus.AddListener(EventName::ClickDetails, EventDispatcher::Handler(this, &ItemMember::ResetClickDetais),
                    0);
}

// Removes exactly what OnEnable added. A listener added there without its counterpart here would
// outlive the disabled row.
void ItemMember::OnDisable() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::HandOverMember,
                       EventDispatcher::Handler(this, &ItemMember::HandOverMember));
    bus.RemoveListener(EventName::KickMember, EventDispatcher::Handler(this, &ItemMember::ResetKickStage));
    bus.RemoveListener(EventName::ClickDetails,
                       EventDispatcher::Handler(this, &ItemMember::ResetClickDetais));
}

void ItemMember::HideMenu() { game::Show(memberManager, false); }

void ItemMember::ClickButtonDetails() {
    SocialUi::Click();
    if (!TeamCall::Online()) return;
    // Sent before the menu opens, so other rows close theirs first and one menu is open at a time.
    EventDispatcher::Instance().Dispatch(EventName::ClickDetails, std::any(idMember));
    const int me = DataLoginUtils::SyncUserId();
    // Three cases: a player who is not the owner sees the profile, the owner sees the profile on
    // their own row, and on another member's row the owner gets the menu.
    if (owner_id != me) {
        OpenProfile(teamData, member);
        return;
    }
    if (idMember == me) {
        OpenProfile(teamData, member);
        HideMenu();
        return;
    }
    if (MemberManager* menu = memberManager.Get()) {
        // Filled before it is shown, because its buttons act on these two fields.
        menu->teamData = teamData;
        menu->member = member;
        game::Show(menu, true);
    }
}

// The row hides at once; the panel's EventKickTeam fetches the new list, which then replaces the
// rows.
void ItemMember::ResetKickStage(EventName, std::any data) {
    if (IdOf(data) == idMember) game::Show(this, false);
}

void ItemMember::ResetClickDetais(EventName, std::any data) {
    if (IdOf(data) != idMember) HideMenu();
}

// The listening rows react, not just the new owner's. When ownership goes from 7 to 12, row 7
// loses the mark, row 12 gains it, and owner_id becomes 12 in both, so the former owner's next
// click opens a profile instead of the menu. The rows write the same value into the shared team.
void ItemMember::HandOverMember(EventName, std::any data) {
    const int id = IdOf(data);
    if (teamData) teamData->owner_id = id;
    owner_id = id;
    game::Show(objLeader, idMember == id);
    HideMenu();
}

// --- the my-team panel ---

MyTeamController* MyTeamController::Instance() { return shown.Get(); }

void MyTeamController::OnEnable() {
    shown.Take(this);
    Bind(btnMenu.Get(), [this] { ShowTeamDetails(); });
    EventDispatcher::Instance().AddListener(
        EventName::KickMember, EventDispatcher::Handler(this, &MyTeamController::EventKickTeam), 0);
    // Shows the locally held logo, name and description straight away; SetData replaces them when
    // it is called.
    if (const auto team = SocialDataManager::GetMyTeamData()) {
        TeamCall::Logo(imgLogo.Get(), team->avatar_id);
        TeamCall::Plain(nameTeam.Get(), team->name);
        TeamCall::Plain(txtDecription.Get(), team->description);
    }
    // Visibility is polled, because scrolling does not notify this panel. The name kMask is what
    // OnDisable uses to stop it.
    InvokeRepeating(
        kMask, [this] { SetMask(); }, 0, kMaskPeriod);
}

void MyTeamController::OnDisable() {
    shown.Release(this);
    EventDispatcher::Instance().RemoveListener(
        EventName::KickMember, EventDispatcher::Handler(this, &MyTeamController::EventKickTeam));
    // Stopped before the pinned row is hidden, so no later tick can show it again.
    CancelInvoke(kMask);
    game::Show(memberMe, false);
}

// If the player is not in the list there is no row to test, checkInvi gives true and the pinned
// row stays hidden.
void MyTeamController::SetMask() { game::Show(memberMe, !checkInvi()); }

bool MyTeamController::checkInvi() const { return RowInView(objMeInRank.Get(), viewPort.Get()); }

void MyTeamController::ClearList() { ClearRows(parent.Get()); }

void MyTeamController::SetData(std::shared_ptr<TeamData> team, const std::vector<MemberData>* list) {
    // Null and empty differ: null redraws the team and removes the rows but keeps members, while
    // an empty list clears members as well.
    if (!list) {
        SetUITeam(team);
        ClearList();
        return;
    }
    members = *list;
    SetUITeam(team);
    ClearList();
    // The old row has just been removed. This stays null unless the loop finds the player in the
    // new list.
    objMeInRank = nullptr;
    if (!parent) return;
    const int owner = team ? team->owner_id : 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        engine::GameObject* row = NewRow(member.Get(), parent.Get());
        auto* item = row ? row->GetComponent<ItemMember>() : nullptr;
        if (!item) continue;
        // The rank is the position in the received order, with no sorting here: index 0 is rank 1.
        const int rank = static_cast<int>(i) + 1;
        item->SetUI(members[i], owner, team, rank);
        if (members[i].id == DataLoginUtils::SyncUserId()) {
            if (ItemMember* pinned = memberMe.Get()) pinned->SetUI(members[i], owner, team, rank);
            // SetMask follows this row; the pinned row has just been given the same data and rank.
            objMeInRank = row;
        }
    }
}

void MyTeamController::SetUITeam(std::shared_ptr<TeamData> team) {
    teamData = std::move(team);
    // A null team is stored but the earlier texts remain. ShowTeamDetails then passes null on, and
    // EventKickTeam ignores its reply.
    if (!teamData) return;
    ShowTeamLines(*teamData, nameTeam.Get(), txtMember.Get(), txtDecription.Get(), imgLogo.Get(), txtArea,
                  txtType, txtLevel);
}

void MyTeamController::ShowTeamDetails() {
    SocialUi::Click();
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // Team and members are copied into the callback, so a rebuild before the popup opens does not
    // affect them. The pointer handed to SetData refers to the callback's own copy and is valid no
    // longer than the callback.
    opener->InitInfoMyTeam([team = teamData, list = members](PopWindowsBase* popup) {
        if (auto* info = dynamic_cast<InfoMyTeam*>(popup)) info->SetData(team, &list);
    });
}

// Asks the server again instead of dropping one entry, which brings a new team record and member
// list, and with them new ranks.
void MyTeamController::EventKickTeam(EventName, std::any) {
    auto request = APIBase::New<APITeamGetInfo>();
    request->AddField("team_id", teamData ? teamData->id : 0);
    engine::Handle<MyTeamController> self(this);
    TeamCall::Send(std::move(request), "APITeamGetInfo", [self](APIResultBase& reply) {
        auto* info = dynamic_cast<APITeamGetInfoResult*>(&reply);
        MyTeamController* panel = self.Get();
        if (reply.status == "0" && info && panel && panel->teamData) {
            // A reply without members passes null, which empties the rows. SetData copies the
            // list, so the pointer into the reply need not outlive this call.
            panel->SetData(info->teamDatas, info->memberDatas ? &*info->memberDatas : nullptr);
            TeamCall::HideLoading();
        }
        return true;
    });
}

void MyTeamController::ShowEditTeam() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance()) opener->InitUIEditTeam();
}

void MyTeamController::ClosePopup() {
    SocialUi::Close();
    game::Show(this, false);
}

namespace {
const bool kRegistered = [] {
    using engine::TypeRegistry;
    TypeRegistry::Register<MemberManager>("MemberManager")
        .Field("btnDetails", &MemberManager::btnDetails)
        .Field("btnHandOver", &MemberManager::btnHandOver)
        .Field("btnRemove", &MemberManager::btnRemove)
        .Field("btnArea", &MemberManager::btnArea);
    TypeRegistry::Register<ItemMember>("ItemMember")
        .Field("txtName", &ItemMember::txtName)
        .Field("txtPoint", &ItemMember::txtPoint)
        .Field("txtRank", &ItemMember::txtRank)
        .Field("imgAvatar", &ItemMember::imgAvatar)
        .Field("imgFrame", &ItemMember::imgFrame)
        .Field("ImgBG", &ItemMember::ImgBG)
        .Field("sprBGYou", &ItemMember::sprBGYou)
        .Field("objLeader", &ItemMember::objLeader)
        .Field("btnDetails", &ItemMember::btnDetails)
        .Field("memberManager", &ItemMember::memberManager);
    // The registration is kept in a variable because DotFields adds the fields of the three
    // TextDot members to it afterwards.
    auto team = TypeRegistry::Register<MyTeamController>("MyTeamController");
    team.Field("member", &MyTeamController::member)
        .Field("parent", &MyTeamController::parent)
        .Field("viewPort", &MyTeamController::viewPort)
        .Field("memberMe", &MyTeamController::memberMe)
        .Field("nameTeam", &MyTeamController::nameTeam)
        .Field("txtMember", &MyTeamController::txtMember)
        .Field("txtDecription", &MyTeamController::txtDecription)
        .Field("imgLogo", &MyTeamController::imgLogo)
        .Field("btnMenu", &MyTeamController::btnMenu);
    DotFields(team, "txtArea", &MyTeamController::txtArea);
    DotFields(team, "txtType", &MyTeamController::txtType);
    DotFields(team, "txtLevel", &MyTeamController::txtLevel);
    return true;
}();
}  // namespace

}  // namespace game
