/*
 * Edits the player's own team in a popup form and saves it to the server. The first Start copies
 * the team's values into the form, the buttons and the logo chooser change those copies, and
 * saving sends them all in one request. The team object itself is written only after the server
 * accepts, and then the open team panels are redrawn from it. Closing without saving therefore
 * leaves the team as it was.
 */
#include "game/social/EditController.h"

#include "game/core/SceneInstance.h"
#include "game/popups/LeastPopup.h"
#include "game/social/CreateTeamController.h"
#include "game/social/InfoMyTeam.h"
#include "game/social/MyTeamController.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/startup/APIRequests.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

SceneInstance<EditController> shown;

void Enable(engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// Drops earlier handlers before connecting, because OnShow binds the same buttons at each showing
// and a second handler would save twice on one click.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

}  // namespace

EditController* EditController::Instance() { return shown.Get(); }

void EditController::OnShow() {
    PopWindowsBase::OnShow();
    // Only the prompts and these three buttons are redone at each showing; the team's values are
    // filled in by ResetUI, which Start calls.
    TeamCall::Plain(txtTeam.Get(), TeamCall::Term("Social/Enter_team"));
    TeamCall::Plain(txtSolgan.Get(), TeamCall::Term("Social/Enter_text"));
    Bind(btnClose.Get(), [this] { OnClose(); });
    Bind(btnChangeLogo.Get(), [this] { OnClickChooseLogo(); });
    Bind(btnSave.Get(), [this] { OnSaveTeam(); });
    shown.Take(this);
}

void EditController::OnHide(bool close) {
    shown.Release(this);
    PopWindowsBase::OnHide(close);
}

void EditController::OnDestroy() {
    // Covers a form destroyed without having been hidden, which would otherwise leave Instance()
    // tied to an object that is going away.
    shown.Release(this);
    PopWindowsBase::OnDestroy();
}

void EditController::Start() {
    PopWindowsBase::Start();
    // A second Start would run ResetUI again and overwrite what the player has typed with the
    // team's stored values.
    if (started_) return;
    started_ = true;
    Bind(btnNextType.Get(), [this] { NextTeamType(); });
    Bind(btnPrevType.Get(), [this] { PrevTeamType(); });
    Bind(btnNextLevel.Get(), [this] { NextLevel(); });
    Bind(btnPrevLevel.Get(), [this] { PrevLevel(); });
    ResetUI();
}

void EditController::ResetUI() {
    _teamData = SocialDataManager::GetMyTeamData();
    TeamCall::Plain(txtTeam.Get(), TeamCall::Term("Social/Enter_team"));
    TeamCall::Plain(txtSolgan.Get(), TeamCall::Term("Social/Enter_text"));
    // With no team at hand a default TeamData stands in, so the lines below need no null checks of
    // their own.
    const TeamData team = _teamData ? *_teamData : TeamData{};
    idLogo = team.avatar_id;
    if (engine::InputField* input = _txtTeamName.Get()) {
        input->characterLimit = CreateTeamController::kNameLimit;
        // The text is set without notifying, so filling the form does not count as the player
        // typing.
        input->SetTextWithoutNotify(team.name);
    }
    if (engine::InputField* input = _txtDes.Get()) {
        input->characterLimit = CreateTeamController::kDescriptionLimit;
        input->SetTextWithoutNotify(team.description);
    }
    _idTeamType = team.type;
    _levelIndex = team.require_star;
    // The form keeps the team's own area: nothing offers another one.
    idArea = team.idArea;
    _area = static_cast<Area>(team.idArea);
    ShowLevel();
    Enable(btnPrevLevel, false);
    ShowType();
    TeamCall::Logo(iconLogo.Get(), idLogo);
}

void EditController::ShowLevel() { TeamCall::Plain(txtLevelTeam.Get(), std::to_string(_levelIndex)); }
void EditController::ShowType() { TeamCall::Plain(txtTeamType.Get(), TeamCall::TypeText(_idTeamType)); }

void EditController::NextTeamType() {
    SocialUi::Click();
    _idTeamType = _idTeamType == 0 ? 1 : 0;
    ShowType();
}
void EditController::PrevTeamType() { NextTeamType(); }

void EditController::NextLevel() {
    SocialUi::Click();
    Enable(btnPrevLevel, true);
    // The ceiling here is the player's full level, one more than the create panel allows. At
    // player level 30 a press at 29 moves to 30 and switches the button off.
    const int top = GameData::OnGetLevel();
    if (_levelIndex < top) {
        ++_levelIndex;
        if (_levelIndex == top) Enable(btnNextLevel, false);
    } else {
        Enable(btnNextLevel, false);
    }
    ShowLevel();
}

void EditController::PrevLevel() {
    SocialUi::Click();
    Enable(btnNextLevel, true);
    // The level does not step below 1: a press at 2 gives 1, and a press at 1 only switches the
    // button off. OnSaveTeam depends on this, since it sends nothing for a level under 1.
    if (_levelIndex < 2) {
        Enable(btnPrevLevel, false);
    } else {
        --_levelIndex;
        if (_levelIndex == kLowestLevel) Enable(btnPrevLevel, false);
    }
    ShowLevel();
}

void EditController::OnSaveTeam() {
    SocialUi::Click();
    const std::string name = _txtTeamName ? _txtTeamName->text() : std::string();
    // The create panel uses the same check, so a team cannot be renamed to something it could not
    // have been founded with.
    if (auto refusal = TeamNameRefusal(name)) {
        SocialUi::Warn(*refusal);
        return;
    }
    if (_levelIndex < 1) return;
    if (!TeamCall::Online()) return;
    const std::string description = _txtDes ? _txtDes->text() : std::string();
    auto request = APIBase::New<APITeamEdit>();
    request->AddField("team_name", name);
    request->AddField("team_avatar_id", idLogo);
    request->AddField("team_avatar_url", "");
    request->AddField("team_type", _idTeamType);
    request->AddField("team_description", description);
    request->AddField("require_star", _levelIndex);
    request->AddField("team_id", _teamData ? _teamData->id : 0);
    request->AddField("idArea", idArea);
    engine::Handle<EditController> self(this);
    // The values are captured as they were sent. The player can go on changing the form while the
    // request is under way, and the reply must store what the server accepted, not what the form
    // shows by then.
    TeamCall::Send(std::move(request), "APITeamEdit",
                   [self, team = _teamData, name, description, logo = idLogo, level = _levelIndex,
                    area = idArea, type = _idTeamType](APIResultBase& reply) {
                       // On any other status neither the team nor the form is touched, so the
                       // player's entries are still there for another try.
                       if (reply.status != "0") return true;
                       if (team) {
                           // The reply's own content is not read; the sent values are copied into
                           // the team object, and this must come before the SetUITeam calls that
                           // display it.
                           team->name = name;
                           team->avatar_id = logo;
                           team->description = description;
                           team->require_star = level;
                           team->idArea = area;
                           team->type = type;
                           if (MyTeamController* panel = MyTeamController::Instance()) panel->SetUITeam(team);
                           if (InfoMyTeam* info = InfoMyTeam::Instance()) info->SetUITeam(team);
                       }
                       TeamCall::HideLoading();
                       // The player may have closed the form already, so it is reached through the
                       // handle; the team update above does not depend on it.
                       if (EditController* form = self.Get()) form->OnClose();
                       return true;
                   });
}

void EditController::OnClose() {
    SocialUi::Close();
    OnHide(false);
}

void EditController::OnClickChooseLogo() {
    SocialUi::Click();
    if (SocialManager* hub = SocialManager::Instance()) hub->SetUIChooseLogo();
}

void EditController::SetLogo(int id) {
    // The pick stays in the form; the team's avatar_id follows only when a save succeeds.
    idLogo = id;
    TeamCall::Logo(iconLogo.Get(), id);
    SocialUi::Click();
}

void EditController::OnClickChooseArea() { SocialUi::Click(); }

void EditController::SetArea(int id) {
    // Both fields hold the same area and must change together: idArea is what OnSaveTeam sends,
    // _area is its enum form. The cast does no range check.
    idArea = id;
    _area = static_cast<Area>(id);
    SocialUi::Click();
}

namespace {
const bool kRegistered = [] {
    // Static initialisers in different source files run in no fixed order, so the popup types are
    // registered by an explicit call before Base names one of them.
    RegisterPopupTypes();
    using C = EditController;
    engine::TypeRegistry::Register<C>("EditController")
        .Base<PopWindowsBase>()
        .Field("_txtTeamName", &C::_txtTeamName)
        .Field("_txtDes", &C::_txtDes)
        .Field("txtTeamName", &C::txtTeamName)
        .Field("txtDes", &C::txtDes)
        .Field("txtTeam", &C::txtTeam)
        .Field("txtSolgan", &C::txtSolgan)
        .Field("txtTeamType", &C::txtTeamType)
        .Field("txtLevelTeam", &C::txtLevelTeam)
        .Field("btnNextType", &C::btnNextType)
        .Field("btnPrevType", &C::btnPrevType)
        .Field("btnNextLevel", &C::btnNextLevel)
        .Field("btnPrevLevel", &C::btnPrevLevel)
        .Field("btnChangeLogo", &C::btnChangeLogo)
        .Field("btnSave", &C::btnSave)
        .Field("iconLogo", &C::iconLogo)
        .Field("idArea", &C::idArea);
    return true;
}();
}  // namespace

}  // namespace game
