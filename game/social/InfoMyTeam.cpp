/*
 * Runs the team information popup from showing to closing. OnShow makes it the current instance
 * and fills the name, logo and description from the cached team; SetData or SetUITeam then brings
 * the full team and decides on the edit button. Leaving and editing only open further popups
 * through UIController.
 */
#include "game/social/InfoMyTeam.h"

#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/social/MyTeamController.h"
#include "game/social/NoticeSocial.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"

namespace game {
namespace {

SceneInstance<InfoMyTeam> shown;

// Old handlers are cleared first, so showing the popup again does not make one tap run twice.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

}  // namespace

InfoMyTeam* InfoMyTeam::Instance() { return shown.Get(); }

void InfoMyTeam::OnShow() {
    PopWindowsBase::OnShow();
    shown.Take(this);
    Bind(btnClose.Get(), [this] { ClosePopup(); });
    Bind(btnLeave.Get(), [this] { ShowWarningLeave(); });
    if (const auto team = SocialDataManager::GetMyTeamData()) {
        TeamCall::Logo(imgLogo.Get(), team->avatar_id);
        TeamCall::Plain(nameTeam.Get(), team->name);
        TeamCall::Plain(txtDecription.Get(), team->description);
    }
}

void InfoMyTeam::OnHide(bool close) {
    shown.Release(this);
    PopWindowsBase::OnHide(close);
}

// Released here as well as in OnHide, since a popup can be destroyed without having been hidden.
void InfoMyTeam::OnDestroy() {
    shown.Release(this);
    PopWindowsBase::OnDestroy();
}

void InfoMyTeam::SetData(std::shared_ptr<TeamData> team, const std::vector<MemberData>* list) {
    // A null list keeps the members already held; an empty one clears them.
    if (list) members = *list;
    SetUITeam(std::move(team));
}

void InfoMyTeam::SetUITeam(std::shared_ptr<TeamData> team) {
    teamData = std::move(team);
    // A null team is stored but leaves the drawn lines and the edit button as they were.
    if (!teamData) return;
    ShowTeamLines(*teamData, nameTeam.Get(), txtMember.Get(), txtDecription.Get(), imgLogo.Get(), txtArea,
                  txtType, txtLevel);
    if (engine::Button* edit = btnEdit.Get()) {
        Bind(edit, [this] { ShowEditTeam(); });
        game::Show(edit, TeamCall::IsOwner(*teamData));
    }
}

// An owner alone in the team gets "Social/Leave_Notice", an owner with 5 members
// "Social/LeaveTeam1", and a player who is not the owner "Social/LeaveTeam2".
const char* InfoMyTeam::LeaveText(const TeamData& team) {
    if (!TeamCall::IsOwner(team)) return "Social/LeaveTeam2";
    return team.member == 1 ? "Social/Leave_Notice" : "Social/LeaveTeam1";
}

void InfoMyTeam::ShowWarningLeave() {
    SocialUi::Click();
    // The text is worked out now and copied into the callback, which therefore needs nothing from
    // this popup when it runs.
    const std::string text = TeamCall::Term(LeaveText(teamData ? *teamData : TeamData{}));
    if (UIController* opener = UIController::Instance())
        opener->InitNoticeSocial([text](PopWindowsBase* popup) {
            if (auto* notice = dynamic_cast<NoticeSocial*>(popup))
                notice->SetUI(text, TypeNotice::LeaveTeam, 0);
        });
}

void InfoMyTeam::ShowEditTeam() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance()) opener->InitUIEditTeam();
}

void InfoMyTeam::ClosePopup() {
    SocialUi::Close();
    OnHide(false);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    auto info = engine::TypeRegistry::Register<InfoMyTeam>("InfoMyTeam");
    info.Base<PopWindowsBase>()
        .Field("nameTeam", &InfoMyTeam::nameTeam)
        .Field("txtMember", &InfoMyTeam::txtMember)
        .Field("txtDecription", &InfoMyTeam::txtDecription)
        .Field("imgLogo", &InfoMyTeam::imgLogo)
        .Field("btnEdit", &InfoMyTeam::btnEdit)
        .Field("btnLeave", &InfoMyTeam::btnLeave);
    // Each TextDot member is registered through DotFields, which takes the registration object,
    // hence the named variable.
    DotFields(info, "txtArea", &InfoMyTeam::txtArea);
    DotFields(info, "txtType", &InfoMyTeam::txtType);
    DotFields(info, "txtLevel", &InfoMyTeam::txtLevel);
    return true;
}();
}  // namespace

}  // namespace game
