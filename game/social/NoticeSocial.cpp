/*
 * Drives one dialog whose confirm button is bound anew for each question. SetUI picks layout and
 * handlers by TypeNotice and stores the member id, so it has to run before a press. The press then
 * leads to LeaveTeam, KickTeam or HandOver, which give up when offline, send their request and, on
 * status "0", pass the result on through shared data or an event before hiding the dialog. Replies
 * hold only a handle to the dialog, so other views still get the result when it is gone.
 */
#include "game/social/NoticeSocial.h"

#include <algorithm>
#include <cctype>

#include "game/core/EventDispatcher.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/social/InfoMyTeam.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/startup/APIRequests.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

// Taken in OnShow and released on hiding or destruction, so Instance() follows the dialog's time
// on screen.
SceneInstance<NoticeSocial> shown;

// Clearing first is essential: SetUI binds btnCancel to closing and may bind it again to a
// request, and without it one press would do both. An empty fn leaves the button without a
// handler.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    if (fn) b->onClick.Connect(std::move(fn));
}

int TeamID() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->social.TeamID() : 0;
}

}  // namespace

NoticeSocial* NoticeSocial::Instance() { return shown.Get(); }

void NoticeSocial::OnShow() {
    PopWindowsBase::OnShow();
    shown.Take(this);
    Bind(btnClose.Get(), [this] { OnClose(); });
}

void NoticeSocial::OnHide(bool close) {
    shown.Release(this);
    PopWindowsBase::OnHide(close);
}

// Repeats the release of OnHide for a dialog that is destroyed without being hidden first.
void NoticeSocial::OnDestroy() {
    shown.Release(this);
    PopWindowsBase::OnDestroy();
}

void NoticeSocial::OnClose() {
    SocialUi::Close();
    OnHide(true);
}

void NoticeSocial::SetUI(const std::string& txt, TypeNotice type, int idMemberClick) {
    TeamCall::Plain(txtContent.Get(), txt);
    Type = type;
    idMemClick = idMemberClick;
    // This button confirms, whatever its name says. Closing is the default that None and
    // KickedMember keep; the other three types replace it below.
    Bind(btnCancel.Get(), [this] { OnClose(); });
    game::Show(enterYes, false);
    // Sets a fixed position rather than adding an offset, so repeated calls do not push the text
    // further up.
    auto raise = [this] {
        if (engine::Text* text = txtContent.Get())
            text->gameObject()->transform().SetLocalPosition({0, 50, 0});
    };
    switch (type) {
        case TypeNotice::None:
            raise();
            game::Show(btnNo, false);
            break;
        case TypeNotice::LeaveTeam:
        case TypeNotice::KickMember:
            raise();
            Bind(btnNo.Get(), [this] { OnClose(); });
            game::Show(btnNo, true);
            // The two lambdas have different types, so both are wrapped in std::function to fit
            // one conditional expression.
            Bind(btnCancel.Get(), type == TypeNotice::LeaveTeam
                                      ? std::function<void()>([this] { LeaveTeam(); })
                                      : std::function<void()>([this] { KickTeam(); }));
            break;
        case TypeNotice::HandOver:
            Bind(btnNo.Get(), [this] { OnClose(); });
            game::Show(btnNo, false);
            game::Show(enterYes, true);
            Bind(btnCancel.Get(), [this] { HandOver(); });
            break;
        case TypeNotice::KickedMember:
            raise();
            Bind(btnNo.Get(), [this] {
                OnClose();
                if (SocialManager* hub = SocialManager::Instance()) hub->UpdateUI();
            });
            game::Show(btnNo, false);
            break;
    }
}

void NoticeSocial::LeaveTeam() {
    SocialUi::Click();
    if (!TeamCall::Online()) return;
    auto request = APIBase::New<APITeamLeave>();
    request->AddField("team_id", TeamID());
    request->AddField("confirmed", 1);
    engine::Handle<NoticeSocial> self(this);
    TeamCall::Send(std::move(request), "APITeamLeave", [self](APIResultBase& reply) {
        if (reply.status != "0") return true;
        // The id is cleared before the reload starts, so code that asks for the team meanwhile
        // already gets 0.
        if (DataModel* model = DataManager::GetDataModel()) model->social.TeamID(0);
        // The callback captures nothing from the dialog, which is hidden below without waiting for
        // the reload to finish.
        SocialDataManager::LoadTeamDatas(
            [] {
                if (SocialDataManager* cache = SocialDataManager::Instance()) cache->ResetData();
                if (DataModel* model = DataManager::GetDataModel()) {
                    model->social.LogoTeamID(0);
                    model->social.teamName("");
                }
                if (SocialManager* hub = SocialManager::Instance()) hub->ResetUILeaveTeam();
                TeamCall::HideLoading();
                if (InfoMyTeam* info = InfoMyTeam::Instance()) info->OnHide(true);
            },
            true);
        if (NoticeSocial* dialog = self.Get()) dialog->OnHide(false);
        return true;
    });
}

void NoticeSocial::KickTeam() {
    SocialUi::Click();
    if (!TeamCall::Online()) return;
    auto request = APIBase::New<APITeamKick>();
    request->AddField("team_id", TeamID());
    request->AddField("confirmed", 1);
    request->AddField("user_id", idMemClick);
    engine::Handle<NoticeSocial> self(this);
    // Copied now, because the reply may come after the dialog has closed or been set up for
    // another member.
    const int member = idMemClick;
    TeamCall::Send(std::move(request), "APITeamKick", [self, member](APIResultBase& reply) {
        if (reply.status != "0") return true;
        // The payload is a plain int, so listeners must unpack it with any_cast<int>; another type
        // would throw or give null.
        EventDispatcher::Instance().Dispatch(EventName::KickMember, std::any(member));
        TeamCall::HideLoading();
        if (NoticeSocial* dialog = self.Get()) dialog->OnHide(false);
        return true;
    });
}

// For the word "Yes" both "Yes" and "yes" pass, while "YES" and "yes " fail. Empty input is
// refused first, so it cannot match even an empty word. The unsigned char parameter keeps tolower
// defined for bytes above 127.
bool NoticeSocial::Confirms(const std::string& typed, const std::string& word) {
    if (typed.empty()) return false;
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return typed == word || typed == lower;
}

void NoticeSocial::HandOver() {
    // The input field has priority; the label's text is read only when there is no field.
    std::string typed;
    if (engine::InputField* input = enterYes.Get())
        typed = input->text();
    else if (engine::Text* text = txtEnterYes.Get())
        typed = text->text();
    // Checked before the connection and the request, so a wrong word only warns and leaves the
    // dialog open for another try.
    if (!Confirms(typed, TeamCall::Term("Social/Yes"))) {
        SocialUi::Warn(WarningController::WARNING_TYPE::Try_Again1);
        return;
    }
    SocialUi::Click();
    if (!TeamCall::Online()) return;
    auto request = APIBase::New<APIChangeLeaderTeam>();
    request->AddField("team_id", TeamID());
    request->AddField("old_owner_id", DataLoginUtils::SyncUserId());
    request->AddField("new_owner_id", idMemClick);
    engine::Handle<NoticeSocial> self(this);
    const int member = idMemClick;
    TeamCall::Send(std::move(request), "APIChangeLeaderTeam", [self, member](APIResultBase& reply) {
        if (reply.status != "0") return true;
        EventDispatcher::Instance().Dispatch(EventName::HandOverMember, std::any(member));
        TeamCall::HideLoading();
        if (NoticeSocial* dialog = self.Get()) dialog->OnHide(false);
        return true;
    });
}

namespace {
// Initialized for its side effect at program start. The order between source files is not fixed
// then, so the popup types are registered explicitly before one is named as base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<NoticeSocial>("NoticeSocial")
        .Base<PopWindowsBase>()
        .Field("txtContent", &NoticeSocial::txtContent)
        .Field("txtEnterYes", &NoticeSocial::txtEnterYes)
        .Field("btnCancel", &NoticeSocial::btnCancel)
        .Field("btnNo", &NoticeSocial::btnNo)
        .Field("enterYes", &NoticeSocial::enterYes);
    return true;
}();
}  // namespace

}  // namespace game
