/*
 * Lists teams, searches them by name and joins one. The join panel and the search popup each send
 * a request and turn the reply into rows through ClearTeamRows and FillTeamRows. Each row keeps
 * its team's id, which its join and details buttons send back to the server. SocialItemTeam::Join
 * holds the whole joining sequence in a static function, so it can also be started without a row.
 * Replies reach a panel or popup through a handle that is tested first, since it may be gone by
 * then.
 */
#include "game/social/JoinTeamController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/social/MyTeamController.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

SceneInstance<FindTeamController> searching;

// Clearing before connecting keeps one handler per button, however often the object is enabled or
// shown.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

// The input field wins even when it is empty; the plain text is read only when there is no input
// field.
std::string Typed(const engine::Handle<engine::InputField>& input,
                  const engine::Handle<engine::Text>& shown) {
    if (const engine::InputField* field = input.Get()) return field->text();
    return shown ? shown->text() : std::string();
}

void Empty(engine::Handle<engine::InputField>& input) {
    if (engine::InputField* field = input.Get()) field->SetTextWithoutNotify("");
}

// Used for both ways a join can fail, a refused request and a player who turns out not to be a
// member, so each of them also takes the loading screen down.
void MemberNotice() {
    SocialUi::Warn(WarningController::WARNING_TYPE::Member_Notice);
    TeamCall::HideLoading();
}

}  // namespace

// --- a team row ---

std::string SocialItemTeam::RankSprite(int rank) {
    return "Social/Ratings/" + std::to_string(rank >= 1 && rank <= 3 ? rank : 4);
}

// Must run before the row's buttons are of use, because they send IDTeam, which is 0 until then.
// The team is copied, so the row does not depend on the caller's list staying alive.
void SocialItemTeam::ShowInfoTeam(int rank, const TeamData& team) {
    teamData = team;
    rankID = rank;
    IDTeam = team.id;
    TeamCall::Plain(txtNameTeam.Get(), team.name);
    TeamCall::Plain(txtMember.Get(), TeamCall::Members(team.member));
    TeamCall::Plain(txtPoint.Get(), std::to_string(team.score));
    TeamCall::Logo(TeamLogo.Get(), team.avatar_id);
    // Picture and number exclude each other: place 2 shows its picture and hides the number, place
    // 7 switches the picture off and shows "7".
    const bool medal = rank >= 1 && rank <= 3;
    if (engine::Image* picture = imgRank.Get()) {
        picture->SetSprite(RankSprite(rank));
        picture->SetEnabled(medal);
    }
    TeamCall::Plain(txtRank.Get(), std::to_string(rank));
    game::Show(txtRank, !medal);
}

void SocialItemTeam::OnEnable() {
    if (engine::Button* join = btnJoin.Get()) {
        // The handlers read IDTeam at the tap, so it does not matter whether the row is enabled
        // before or after ShowInfoTeam fills it.
        Bind(join, [this] { JoinTeam(); });
        // This only hides the button for players below the level; from that level on, its state is
        // left alone.
        if (GameData::OnGetLevel() < GameSetting::LevelUnlock_Social) game::Show(join, false);
    }
    Bind(btnDetail.Get(), [this] { ShowTeamDetails(); });
}

// An accepted "team_join" is not taken as proof of membership; the second request asks for the
// player's team, and only IsJoined on that reply counts. `joined` may be null, as in JoinTeam. No
// row is captured, so rows destroyed between the two replies do not matter.
void SocialItemTeam::Join(int teamId, std::function<void()> joined) {
    auto request = APIBase::New<APITeamJoin>();
    request->AddField("team_id", teamId);
    request->AddField("confirmed", 1);
    TeamCall::Send(std::move(request), "APITeamJoin", [joined = std::move(joined)](APIResultBase& reply) {
        if (reply.status != "0") {
            MemberNotice();
            return true;
        }
        TeamCall::Send(
            APIBase::New<APITeamMe>(), "APITeamMe",
            [joined](APIResultBase& me) {
                auto* result = dynamic_cast<APITeamMeResult*>(&me);
                if (!me.IsSucessRequest() || !result || !result->teamDatas ||
                    !result->teamDatas->IsJoined()) {
                    MemberNotice();
                    return true;
                }
                // The team's id, logo and name are saved before the reload starts, so they are in
                // place when the hub is redrawn.
                if (DataModel* model = DataManager::GetDataModel()) {
                    model->social.TeamID(result->teamDatas->id);
                    model->social.LogoTeamID(result->teamDatas->avatar_id);
                    model->social.teamName(result->teamDatas->name);
                }
                TeamCall::HideLoading();
                SocialDataManager::LoadTeamDatas(
                    [] {
                        // The hub is redrawn from the reload's callback, so that it does not draw
                        // the team data held before the join.
                        if (SocialManager* hub = SocialManager::Instance()) hub->UpdateUI();
                    },
                    true);
                // The popup gives up its place as instance only when destroyed, so a hidden one
                // can still be found here; the active test avoids hiding it twice.
                if (FindTeamController* search = FindTeamController::instance();
                    search && search->gameObject()->activeSelf())
                    search->OnHide(true);
                // Called after the reload is requested, not from its callback, so `joined` must
                // not count on the cache being new.
                if (joined) joined();
                return true;
            },
            nullptr, true, false);
        return true;
    });
}

void SocialItemTeam::JoinTeam() {
    SocialUi::Click();
    if (!TeamCall::Online()) return;
    Join(IDTeam, nullptr);
}

void SocialItemTeam::ShowTeamDetails() {
    SocialUi::Click();
    if (!TeamCall::Online()) return;
    auto request = APIBase::New<APITeamGetInfo>();
    request->AddField("team_id", IDTeam);
    TeamCall::Send(std::move(request), "APITeamGetInfo", [](APIResultBase& reply) {
        auto* info = dynamic_cast<APITeamGetInfoResult*>(&reply);
        if (reply.status == "0" && info) {
            if (SocialManager* hub = SocialManager::Instance())
                hub->ShowAboutTeam(info->teamDatas, info->memberDatas.value_or(std::vector<MemberData>{}));
            TeamCall::HideLoading();
        }
        return true;
    });
}

void ClearTeamRows(engine::GameObject* target, engine::GameObject* noResults) {
    game::Show(noResults, false);
    ClearRows(target);
}

// Rows are added to what the target already holds, so callers clear the list first. The place
// comes from the index, so teams[0] is place 1, and a row that cannot be made does not shift the
// places after it.
void FillTeamRows(engine::GameObject* original, engine::GameObject* target,
                  const std::vector<TeamData>& teams) {
    for (std::size_t i = 0; i < teams.size(); ++i) {
        engine::GameObject* row = NewRow(original, target);
        if (auto* item = row ? row->GetComponent<SocialItemTeam>() : nullptr)
            item->ShowInfoTeam(static_cast<int>(i) + 1, teams[i]);
    }
}

// --- the join panel ---

void JoinTeamController::OnEnable() {
    TeamCall::Plain(txtNames.Get(), TeamCall::Term("Social/Enter_team"));
    Bind(btnSearch.Get(), [this] { OnSearchClick(); });
    // Suggestions already held are not asked for again; an empty list, whether from a failure or
    // from a reply without teams, is requested anew the next time the panel is enabled.
    if (teamDatas.empty()) LoadTeam();
}

void JoinTeamController::LoadTeam() {
    if (!TeamCall::Online()) return;
    // One request at a time: the panel shown twice before the reply would list the teams twice.
    if (loading_) return;
    loading_ = true;
    engine::Handle<JoinTeamController> self(this);
    TeamCall::Send(
        APIBase::New<APITeamOfferJoin>(), "APITeamOfferJoin",
        [self](APIResultBase& reply) {
            JoinTeamController* panel = self.Get();
            // Reset before the reply is judged, so a refused one does not block later loads; the
            // failure callback below does the same.
            if (panel) panel->loading_ = false;
            auto* list = dynamic_cast<APITeamOfferJoinResult*>(&reply);
            if (reply.status != "0" || !list || !panel) return true;
            // Kept so that ResetBackDefault can list the suggestions again without a new request.
            panel->teamDatas = list->teamDatas;
            TeamCall::HideLoading();
            panel->ClearList();
            FillTeamRows(panel->itemTeam.Get(), panel->_target.Get(), panel->teamDatas);
            return true;
        },
        [self] {
            if (JoinTeamController* panel = self.Get()) panel->loading_ = false;
        });
}

void JoinTeamController::OnSearchClick() {
    SocialUi::Click();
    if (UIController* opener = UIController::Instance()) opener->InitUIFindTeam();
}

// The rows must go before the refill, since FillTeamRows only adds.
void JoinTeamController::ResetBackDefault() {
    ClearList();
    Empty(_txtTeamName);
    FillTeamRows(itemTeam.Get(), _target.Get(), teamDatas);
}

void JoinTeamController::ClearList() { ClearTeamRows(_target.Get(), objNoResults.Get()); }

void JoinTeamController::ClickButtonCreate() {
    SocialUi::Click();
    if (SocialManager* hub = SocialManager::Instance()) game::Show(hub->_createTeam, true);
}

void JoinTeamController::OnClose() {
    if (SocialManager* hub = SocialManager::Instance()) hub->ClosePopup();
}

// --- the search popup ---

FindTeamController* FindTeamController::instance() { return searching.Get(); }

void FindTeamController::OnShow() {
    PopWindowsBase::OnShow();
    searching.Take(this);
    TeamCall::Plain(txtNames.Get(), TeamCall::Term("Social/Enter_team"));
    Bind(btnSearch.Get(), [this] { OnSearchClick(); });
    Bind(btnResetDefaultTeam.Get(), [this] { ResetBackDefault(); });
}

// The instance is given up here and not on hiding, so instance() can return a popup that is not on
// screen.
void FindTeamController::OnDestroy() {
    searching.Release(this);
    PopWindowsBase::OnDestroy();
}

// Unlike the join panel, this popup keeps no list of its own to go back to, so a reset leaves it
// empty.
void FindTeamController::ResetBackDefault() {
    ClearList();
    Empty(_txtTeamName);
}

void FindTeamController::ClearList() { ClearTeamRows(_target.Get(), objNoResults.Get()); }

void FindTeamController::OnSearchClick() {
    SocialUi::Click();
    const std::string name = Typed(_txtTeamName, txtTeamName);
    // An empty name is answered with a notice before the connection is looked at, so it costs no
    // request and leaves the present results standing.
    if (name.empty()) {
        SocialUi::Warn(WarningController::WARNING_TYPE::TeamName_Notice1);
        return;
    }
    if (!TeamCall::Online()) return;
    ClearList();
    auto request = APIBase::New<APITeamSearch>();
    request->AddField("name", name);
    request->AddField("page", 0);
    engine::Handle<FindTeamController> self(this);
    TeamCall::Send(std::move(request), "APITeamSearch", [self](APIResultBase& reply) {
        auto* list = dynamic_cast<APITeamSearchResult*>(&reply);
        // Null once the popup is destroyed; the results are then dropped, but the loading screen
        // below is still taken down.
        FindTeamController* popup = self.Get();
        if (reply.status == "0" && list && popup) {
            // A second search answered late would add its rows to the first one's.
            popup->ClearList();
            if (list->teamDatas.empty())
                game::Show(popup->objNoResults, true);
            else
                FillTeamRows(popup->itemTeam.Get(), popup->_target.Get(), list->teamDatas);
        }
        TeamCall::HideLoading();
        return false;
    });
}

namespace {
const bool kRegistered = [] {
    // Run first because FindTeamController names PopWindowsBase as its base, and the order of
    // static initialisers across source files is not fixed.
    RegisterPopupTypes();
    using engine::TypeRegistry;
    TypeRegistry::Register<SocialItemTeam>("SocialItemTeam")
        .Field("TeamLogo", &SocialItemTeam::TeamLogo)
        .Field("imgRank", &SocialItemTeam::imgRank)
        .Field("txtRank", &SocialItemTeam::txtRank)
        .Field("txtNameTeam", &SocialItemTeam::txtNameTeam)
        .Field("txtMember", &SocialItemTeam::txtMember)
        .Field("txtPoint", &SocialItemTeam::txtPoint)
        .Field("btnJoin", &SocialItemTeam::btnJoin)
        .Field("btnDetail", &SocialItemTeam::btnDetail);
    TypeRegistry::Register<JoinTeamController>("JoinTeamController")
        .Field("btnSearch", &JoinTeamController::btnSearch)
        .Field("btnCreate", &JoinTeamController::btnCreate)
        .Field("btnClose", &JoinTeamController::btnClose)
        .Field("btnResetDefaultTeam", &JoinTeamController::btnResetDefaultTeam)
        .Field("_txtTeamName", &JoinTeamController::_txtTeamName)
        .Field("txtTeamName", &JoinTeamController::txtTeamName)
        .Field("txtNames", &JoinTeamController::txtNames)
        .Field("itemTeam", &JoinTeamController::itemTeam)
        .Field("_target", &JoinTeamController::_target)
        .Field("objNoResults", &JoinTeamController::objNoResults);
    TypeRegistry::Register<FindTeamController>("FindTeamController")
        .Base<PopWindowsBase>()
        .Field("btnSearch", &FindTeamController::btnSearch)
        .Field("btnResetDefaultTeam", &FindTeamController::btnResetDefaultTeam)
        .Field("_txtTeamName", &FindTeamController::_txtTeamName)
        .Field("txtTeamName", &FindTeamController::txtTeamName)
        .Field("txtNames", &FindTeamController::txtNames)
        .Field("itemTeam", &FindTeamController::itemTeam)
        .Field("_target", &FindTeamController::_target)
        .Field("objNoResults", &FindTeamController::objNoResults);
    return true;
}();
}  // namespace

}  // namespace game
