/*
 * Shows one team with its member rows and carries out the page's buttons. SetData is the way in:
 * it stores the team and members, refreshes the texts and rebuilds the rows, and a member's
 * removal leads back to it with a newly fetched team. The same class also serves as the details
 * copy inside the hub, which gets its content from the page that opened it. Callbacks that may run
 * late hold handles instead of this, since the page can be destroyed before they run.
 */
#include "game/social/AboutTeamController.h"

#include "game/core/EventDispatcher.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/social/JoinTeamController.h"
#include "game/social/MyTeamController.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"

namespace game {
namespace {

SceneInstance<AboutTeamController> shown;

void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    // The old handlers go first, because OnShow can run many times on one page and each click must
    // act once.
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

}  // namespace

AboutTeamController* AboutTeamController::Instance() { return shown.Get(); }

void AboutTeamController::OnShow() {
    PopWindowsBase::OnShow();
    shown.Take(this);
    Bind(btnClose.Get(), [this] { ClosePopup(); });
    Bind(btnEdit.Get(), [this] { ShowEditTeam(); });
    Bind(btnLeave.Get(), [this] { ShowWarningLeave(); });
    Bind(btnMenu.Get(), [this] { ShowTeamDetails(); });
    Bind(btnInfoPoint.Get(), [this] { ShowInfoPoint(); });
    Bind(btnJoin.Get(), [this] { JoinTeam(); });
    DataModel* model = DataManager::GetDataModel();
    if (btnJoin && model && model->social.TeamID() != 0) game::Show(btnJoin, false);
    EventDispatcher::Instance().AddListener(
        EventName::KickMember, EventDispatcher::Handler(this, &AboutTeamController::EventKickTeam), 0);
}

// Runs from both OnHide and OnDestroy, since a page may be destroyed without being hidden first.
// After a normal close it can therefore run twice. The handler is built from the same object and
// method as in OnShow so that it matches the one added there.
void AboutTeamController::Unlisten() {
    shown.Release(this);
    EventDispatcher::Instance().RemoveListener(
        EventName::KickMember, EventDispatcher::Handler(this, &AboutTeamController::EventKickTeam));
}

void AboutTeamController::OnHide(bool close) {
    Unlisten();
    PopWindowsBase::OnHide(close);
}

void AboutTeamController::OnDestroy() {
    Unlisten();
    PopWindowsBase::OnDestroy();
}

void AboutTeamController::ClearList() { ClearRows(parent.Get()); }

void AboutTeamController::SetData(std::shared_ptr<TeamData> team, const std::vector<MemberData>* list) {
    // A null list differs from an empty one: null clears the rows but keeps the stored members,
    // while an empty list replaces them with nothing.
    if (!list) {
        SetUITeam(team);
        ClearList();
        return;
    }
    // Copied, because the caller's list may belong to a reply that does not last.
    members = *list;
    SetUITeam(team);
    ClearList();
    if (!parent) return;
    // Without a team the rows are given owner id 0.
    const int owner = team ? team->owner_id : 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        engine::GameObject* row = NewRow(member.Get(), parent.Get());
        // Rows are numbered from 1, so members[0] gets 1. A row that could not be made, or has no
        // ItemMember, is passed over and the numbers of the others do not shift.
        if (auto* item = row ? row->GetComponent<ItemMember>() : nullptr)
            item->SetUI(members[i], owner, team, static_cast<int>(i) + 1);
    }
}

void AboutTeamController::SetUITeam(std::shared_ptr<TeamData> team) {
    teamData = std::move(team);
    // A null team is stored, but the texts and logo on screen stay as they were.
    if (!teamData) return;
    ShowTeamLines(*teamData, nameTeam.Get(), txtMember.Get(), txtDecription.Get(), imgLogo.Get(), txtArea,
                  txtType, txtLevel);
    // Set on every refresh, in both directions, so the edit button follows a change of owner.
    if (btnEdit) game::Show(btnEdit, TeamCall::IsOwner(*teamData));
}

// Refreshes the texts of an existing details copy but not its member rows; without a copy it does
// nothing.
void AboutTeamController::ResetDataDetails(std::shared_ptr<TeamData> team) {
    if (AboutTeamController* details = _teamdetails.Get()) details->SetUITeam(std::move(team));
}

void AboutTeamController::ShowInfoPoint() {
    SocialUi::Click();
    engine::Button* button = btnInfoPoint.Get();
    UIController* opener = UIController::Instance();
    if (!button || !opener) return;
    // Disabled until the bubble's callback runs, so a second tap cannot open another bubble. The
    // callback goes through a handle because the button may be gone by then.
    button->SetInteractable(false);
    // The button itself is the anchor when no transPoint is set.
    engine::GameObject* at = transPoint ? transPoint.Get() : button->gameObject();
    engine::Handle<engine::Button> h(button);
    opener->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, at, at->transform().position(),
                             {0, -30}, {}, TeamCall::Term("Social/Content_teampoint"),
                             [h] {
                                 if (engine::Button* b = h.Get()) b->SetInteractable(true);
                             },
                             {400, 140});
}

void AboutTeamController::ShowTeamDetails() {
    SocialUi::Click();
    // The copy is made on the first call and reused while it lives. It is placed under the hub's
    // object, so without a hub nothing opens.
    if (!_teamdetails) {
        SocialManager* hub = SocialManager::Instance();
        engine::GameObject* original = TeamDetails.Get();
        if (!hub || !original) return;
        engine::GameObject* copy = engine::Instantiate(original, hub->gameObject());
        _teamdetails = copy->GetComponent<AboutTeamController>();
    }
    if (AboutTeamController* details = _teamdetails.Get()) {
        // Filled again on each opening, so a reused copy does not show an older team. The team
        // object is shared between the two pages, while the member list is copied.
        details->SetData(teamData, &members);
        game::Show(details, true);
    }
}

// The owner is told apart by team size: an owner who is the sole member gets Leave_Notice and may
// leave, while an owner with member at 3 gets LeaveTeam1 with kind None. Anyone else gets
// LeaveTeam2.
std::pair<const char*, TypeNotice> AboutTeamController::LeaveWarning(const TeamData& team) {
    if (!TeamCall::IsOwner(team)) return {"Social/LeaveTeam2", TypeNotice::LeaveTeam};
    if (team.member == 1) return {"Social/Leave_Notice", TypeNotice::LeaveTeam};
    return {"Social/LeaveTeam1", TypeNotice::None};
}

void AboutTeamController::ShowWarningLeave() {
    SocialUi::Click();
    // With no team set, a default TeamData stands in, so a warning is still chosen.
    const auto [key, kind] = LeaveWarning(teamData ? *teamData : TeamData{});
    const std::string text = TeamCall::Term(key);
    if (UIController* opener = UIController::Instance())
        opener->InitNoticeSocial([text, kind = kind](PopWindowsBase* popup) {
            if (auto* notice = dynamic_cast<NoticeSocial*>(popup)) notice->SetUI(text, kind, 0);
        });
}

void AboutTeamController::ShowEditTeam() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance()) opener->InitUIEditTeam();
}

void AboutTeamController::ClosePopup() {
    SocialUi::Close();
    OnHide(false);
}

void AboutTeamController::JoinTeam() {
    SocialUi::Click();
    if (!TeamCall::Online() || !teamData) return;
    // The join reloads the team cache as a row's join does, so the chat joins the new team's topic and
    // the hub shows the new team.
    engine::Handle<AboutTeamController> self(this);
    // The page closes from the callback, and only if it still exists by then.
    SocialItemTeam::Join(teamData->id, [self] {
        if (AboutTeamController* about = self.Get()) about->OnHide(false);
    });
}

// The event's own data is ignored: whichever member was removed, the whole team is asked for
// again, with id 0 when none is set.
void AboutTeamController::EventKickTeam(EventName, std::any) {
    auto request = APIBase::New<APITeamGetInfo>();
    request->AddField("team_id", teamData ? teamData->id : 0);
    engine::Handle<AboutTeamController> self(this);
    TeamCall::Send(std::move(request), "APITeamGetInfo", [self](APIResultBase& reply) {
        auto* info = dynamic_cast<APITeamGetInfoResult*>(&reply);
        AboutTeamController* about = self.Get();
        // The reply is used only if it succeeded, has the expected type and finds the page alive
        // with a team still set.
        if (reply.status == "0" && info && about && about->teamData) {
            // The pointer leads into the reply, and SetData copies the list before returning. A
            // reply without members passes null, which empties the rows.
            about->SetData(info->teamDatas, info->memberDatas ? &*info->memberDatas : nullptr);
            TeamCall::HideLoading();
        }
        return true;
    });
}

namespace {
const bool kRegistered = [] {
    // Called before PopWindowsBase is named as the base, because the order of static initialisers
    // across source files is not fixed.
    RegisterPopupTypes();
    using A = AboutTeamController;
    auto about = engine::TypeRegistry::Register<A>("AboutTeamController");
    about.Base<PopWindowsBase>()
        .Field("inMain", &A::inMain)
        .Field("member", &A::member)
        .Field("parent", &A::parent)
        .Field("transPoint", &A::transPoint)
        .Field("TeamDetails", &A::TeamDetails)
        .Field("nameTeam", &A::nameTeam)
        .Field("txtMember", &A::txtMember)
        .Field("txtDecription", &A::txtDecription)
        .Field("imgLogo", &A::imgLogo)
        .Field("btnEdit", &A::btnEdit)
        .Field("btnLeave", &A::btnLeave)
        .Field("btnMenu", &A::btnMenu)
        .Field("btnInfoPoint", &A::btnInfoPoint)
        .Field("btnJoin", &A::btnJoin);
    DotFields(about, "txtArea", &A::txtArea);
    DotFields(about, "txtType", &A::txtType);
    DotFields(about, "txtLevel", &A::txtLevel);
    return true;
}();
}  // namespace

}  // namespace game
