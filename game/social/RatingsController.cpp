/*
 * Shows four rankings, teams and players, each worldwide and for the player's country, and pins
 * the player's own row while its place in the list is out of sight. A tab press goes to Fetch
 * unless that list is already loaded; the reply lands in ShowTeams or ShowPlayers, which build the
 * rows and remember the player's own. Repeating timers compare that row with the viewport and
 * toggle the pinned copy. The isInit flags mark loaded lists and pending_ marks requests under
 * way, so each list is normally loaded once and kept.
 */
#include "game/social/RatingsController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/popups/TextStyle.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

SceneInstance<RatingsController> shown;

// OnEnable runs again at each showing; without the Clear every showing would add one more handler
// and a press would act several times.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

// Gives 0 both without team data and for a team the player has not joined. Callers treat 0 as "no
// team" and never look for a row with it.
int MyTeamId() {
    const auto team = SocialDataManager::GetMyTeamData();
    return team && team->IsJoined() ? team->id : 0;
}

}  // namespace

RatingsController* RatingsController::instance() { return shown.Get(); }

// A missing row counts as out of sight, so the pinned copy stays visible when the player is not in
// the loaded list. A missing viewport counts as in sight and hides the copy. Only the row's
// position point is tested, so a row partly cut off at the edge may count either way.
bool RatingsController::InSight(engine::GameObject* row, engine::RectTransform* viewport) {
    if (!row) return false;
    if (!viewport) return true;
    const engine::Vec3 at = row->transform().position();
    return engine::RectTransform::RectangleContainsScreenPoint(*viewport, viewport->WorldToScreenPoint(at));
}

void RatingsController::OnEnable() {
    Bind(btnTopTeam.Get(), [this] { ClickButtonTopTeam(); });
    Bind(btnTopPlayers.Get(), [this] { ClickButtonTopPlayers(); });
    Bind(btnTopGlobalTeam.Get(), [this] { ClickButtonTopGlobalTeam(); });
    Bind(btnTopCountryTeam.Get(), [this] { ClickButtonTopCountryTeam(); });
    Bind(btnTopGlobalPlayers.Get(), [this] { CLickButtonTopGlobalPlayers(); });
    Bind(btnTopCountryPlayers.Get(), [this] { ClickButtonTopCountryPlayers(); });
    shown.Take(this);
    // Every showing starts on the global team list. The first one also loads it; later ones reuse
    // the rows once isInitGlobalTeam is set.
    ClickButtonTopGlobalTeam();
    MainTabs(true);
    // The captions show the same country value that Fetch sends with the country requests.
    for (auto* caption : {&txtCountryTopTeam, &txtCountryTopPlayers})
        TeamCall::Plain(caption->Get(), DataLoginUtils::PlayerCountry());
    // Nothing else asks for the team's own place or checks its pinned rows: the team tab does, from
    // its first showing, while the player is in a team.
    if (MyTeamId() != 0) {
        // rankAsked_ limits the question to once per component, and IsInvoking keeps a second
        // showing from starting another timer beside a running one.
        if (!rankAsked_) CheckRankMyTeam();
        if (!IsInvoking("SetMask"))
            InvokeRepeating(
                "SetMask",
                [this] {
                    SetMask();
                    SetMaskCountry();
                },
                0, kMaskPeriod);
    } else {
        // Without a team there is no own place to show, and no timer is started here that would
        // hide these rows later.
        game::Show(itemMyTeamGlobal, false);
        game::Show(itemMyTeamCountry, false);
    }
}

void RatingsController::OnDisable() { shown.Release(this); }

// Indices used are 0 and 2 for the team tab chosen and not chosen, 1 and 3 for the players tab, 4
// and 5 for a chosen and an unchosen global or country button. If sprBtn holds only four sprites,
// 4 and 5 leave the image as it is. Negative indices are not checked, so callers must pass 0 or
// more.
void RatingsController::Look(engine::Button* button, int sprite) {
    if (!button || sprite >= static_cast<int>(sprBtn.size())) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprBtn[sprite]);
}

// A label without a TextStyle component keeps its look.
void RatingsController::Style(engine::Text* label, const char* style) {
    if (!label) return;
    if (auto* s = label->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

// The chosen tab is made unpressable and the other one pressable, so exactly one of the two reacts
// at a time.
void RatingsController::MainTabs(bool teams) {
    if (engine::Button* b = btnTopTeam.Get()) b->SetInteractable(!teams);
    if (engine::Button* b = btnTopPlayers.Get()) b->SetInteractable(teams);
}

// Returning to this tab leads to the global list, even if the country list was open before.
void RatingsController::ClickButtonTopTeam() {
    MainTabs(true);
    ClickButtonTopGlobalTeam();
}

void RatingsController::ClickButtonTopPlayers() {
    MainTabs(false);
    CLickButtonTopGlobalPlayers();
}

// The view switches at once and the rows follow with the reply, unlike the country lists, which
// switch only when their reply is there. The flag is set by the reply, so after a failed request
// the next press asks again.
void RatingsController::ClickButtonTopGlobalTeam() {
    SocialUi::Click();
    game::Show(GroupPlayers, false);
    game::Show(GroupTeam, true);
    game::Show(objTopGlobalTeam, true);
    game::Show(objTopCountryTeam, false);
    if (engine::Button* b = btnTopTeam.Get()) b->gameObject()->SetAsLastSibling();
    Look(btnTopTeam.Get(), 0);
    Look(btnTopPlayers.Get(), 3);
    Style(txtTopTeam.Get(), "TextBlue");
    Style(txtTopPlayers.Get(), "ButtonBlue");
    Look(btnTopCountryTeam.Get(), 5);
    Look(btnTopGlobalTeam.Get(), 4);
    Style(txtCountryTopTeamTextStyle.Get(), "ButtonGrey");
    Style(txtGlobalTopTeamTextStyle.Get(), "ButtonGreen");
    if (!isInitGlobalTeam) Fetch(GlobalTeams);
}

// The players' mirror of ClickButtonTopGlobalTeam: the same steps with the groups swapped and the
// tab sprites 2 and 1 in place of 0 and 3.
void RatingsController::CLickButtonTopGlobalPlayers() {
    SocialUi::Click();
    game::Show(GroupTeam, false);
    game::Show(GroupPlayers, true);
    game::Show(objTopGlobalPlayers, true);
    game::Show(objTopCountryPlayers, false);
    if (engine::Button* b = btnTopPlayers.Get()) b->gameObject()->SetAsLastSibling();
    Look(btnTopTeam.Get(), 2);
    Look(btnTopPlayers.Get(), 1);
    Style(txtTopTeam.Get(), "ButtonBlue");
    Style(txtTopPlayers.Get(), "TextBlue");
    Look(btnTopCountryPlayers.Get(), 5);
    Look(btnTopGlobalPlayers.Get(), 4);
    Style(txtCountryTopPlayersTextStyle.Get(), "ButtonGrey");
    Style(txtGlobaTopPlayersTextStyle.Get(), "ButtonGreen");
    if (!isInitGlobalPlayers) Fetch(GlobalPlayers);
}

// On the first press the current list stays on screen until the reply calls SwitchCountry. Later
// presses switch directly, without a request.
void RatingsController::ClickButtonTopCountryTeam() {
    SocialUi::Click();
    if (isInitCountryTeam) {
        SwitchCountry(true);
        return;
    }
    Fetch(CountryTeams);
}

void RatingsController::ClickButtonTopCountryPlayers() {
    SocialUi::Click();
    if (isInitCountryPlayers) {
        SwitchCountry(false);
        return;
    }
    Fetch(CountryPlayers);
}

// Reached from a reply as well as from a press, so it sets the loaded flag itself and sets both
// groups, both lists and both buttons, whatever was showing. The conditional before the assignment
// selects which member is written.
void RatingsController::SwitchCountry(bool teams) {
    (teams ? isInitCountryTeam : isInitCountryPlayers) = true;
    game::Show(teams ? GroupPlayers : GroupTeam, false);
    game::Show(teams ? GroupTeam : GroupPlayers, true);
    game::Show(teams ? objTopGlobalTeam : objTopGlobalPlayers, false);
    game::Show(teams ? objTopCountryTeam : objTopCountryPlayers, true);
    Look((teams ? btnTopCountryTeam : btnTopCountryPlayers).Get(), 4);
    Style((teams ? txtCountryTopTeamTextStyle : txtCountryTopPlayersTextStyle).Get(), "ButtonGreen");
    Look((teams ? btnTopGlobalTeam : btnTopGlobalPlayers).Get(), 5);
    Style((teams ? txtGlobalTopTeamTextStyle : txtGlobaTopPlayersTextStyle).Get(), "ButtonGrey");
}

void RatingsController::Fetch(List list) {
    // Tested before pending_ is set; otherwise an offline press would leave the flag on with no
    // reply to clear it, and the list could not be asked for again.
    if (!TeamCall::Online()) return;
    // One request per list at a time: a second press before the reply would fill the list twice.
    if (pending_[list]) return;
    pending_[list] = true;
    // Picks only the name passed to Send; the request type itself comes from the switch.
    const bool global = list == GlobalTeams || list == GlobalPlayers;
    std::unique_ptr<APIBase> request;
    switch (list) {
        case GlobalTeams:
            request = APIBase::New<APITeamTopGlobal>();
            request->AddField("page", 0);
            break;
        case CountryTeams:
            request = APIBase::New<APITeamTopCountry>();
            request->AddField("country", DataLoginUtils::PlayerCountry());
            request->AddField("page", 0);
            break;
        case GlobalPlayers:
            request = APIBase::New<APIPlayersTopGlobal>();
            break;
        // Stands for CountryPlayers, the one list without a case of its own.
        default:
            request = APIBase::New<APIPlayersTopCountry>();
            request->AddField("country", DataLoginUtils::PlayerCountry());
            request->AddField("page", 0);
            break;
    }
    // The panel may be destroyed before the reply comes, so both callbacks go through the handle
    // and check it instead of capturing this.
    engine::Handle<RatingsController> self(this);
    TeamCall::Send(
        std::move(request), global ? "APITeamTopGlobal" : "APITeamTopCountry",
        [self, list](APIResultBase& reply) {
            RatingsController* ratings = self.Get();
            if (!ratings) return true;
            // Cleared before the status is looked at, so a refused request can be repeated too.
            // The second callback clears it where no reply is handled.
            ratings->pending_[list] = false;
            if (reply.status != "0") return true;
            // The reply's type decides between teams and players; both player lists use
            // APIPlayersTopCountryResult. A reply of neither type sets no loaded flag, so the next
            // press asks again.
            if (auto* teams = dynamic_cast<TeamListResult*>(&reply)) {
                if (list == GlobalTeams) ratings->isInitGlobalTeam = true;
                // The country list is brought into view before its rows are built, and this call
                // also sets its loaded flag.
                if (list == CountryTeams) ratings->SwitchCountry(true);
                ratings->ShowTeams(list, teams->teamDatas);
            } else if (auto* players = dynamic_cast<APIPlayersTopCountryResult*>(&reply)) {
                if (list == GlobalPlayers) ratings->isInitGlobalPlayers = true;
                if (list == CountryPlayers) ratings->SwitchCountry(false);
                ratings->ShowPlayers(list, players->memDatas);
            }
            TeamCall::HideLoading();
            return true;
        },
        [self, list] {
            if (RatingsController* ratings = self.Get()) ratings->pending_[list] = false;
        });
}

// The reply's order is the ranking: index 0 becomes rank 1. A row that cannot be created is
// skipped without shifting the others, so index 2 still shows rank 3.
void RatingsController::ShowTeams(List list, const std::vector<TeamData>& teams) {
    const bool global = list == GlobalTeams;
    if (global) teamDatasGlobal = teams;
    engine::GameObject* parent = (global ? parentTopGlobalTeam : parentTopCountryTeam).Get();
    // Rows of an earlier fill are removed first, so filling again replaces the list instead of
    // extending it.
    ClearRows(parent);
    const int mine = MyTeamId();
    for (std::size_t i = 0; i < teams.size(); ++i) {
        engine::GameObject* row = NewRow(itemTeam.Get(), parent);
        auto* item = row ? row->GetComponent<SocialItemTeam>() : nullptr;
        if (!item) continue;
        const int rank = static_cast<int>(i) + 1;
        item->ShowInfoTeam(rank, teams[i]);
        // Without a team mine is 0, and the first test then keeps an entry with id 0 from being
        // taken for the player's team.
        if (mine == 0 || teams[i].id != mine) continue;
        if (global) {
            // Only the row is remembered here. The pinned global copy gets its content from
            // CheckRankMyTeam, which also works when the team is not in this list; the country
            // copy is filled below from the list itself.
            itemMyTeamInGlobalRank = row;
        } else {
            itemMyTeamInCountry = row;
            if (SocialItemTeam* pinned = itemMyTeamCountry.Get()) pinned->ShowInfoTeam(rank, teams[i]);
        }
    }
}

void RatingsController::ShowPlayers(List list, const std::vector<MemberData>& players) {
    const bool global = list == GlobalPlayers;
    if (global) playersDatasGlobal = players;
    engine::GameObject* parent = (global ? parentTopGlobalPlayers : parentTopCountryPlayers).Get();
    ClearRows(parent);
    const int me = DataLoginUtils::SyncUserId();
    for (std::size_t i = 0; i < players.size(); ++i) {
        engine::GameObject* row = NewRow(itemMember.Get(), parent);
        auto* item = row ? row->GetComponent<ItemMember>() : nullptr;
        if (!item) continue;
        const int rank = static_cast<int>(i) + 1;
        // Owner id 0 and no team are passed, so the row gets just the player's data and rank.
        item->SetUI(players[i], 0, nullptr, rank);
        if (players[i].id != me) continue;
        ItemMember* pinned = (global ? itemMeGlobal : itemMeCountry).Get();
        // The pinned copy gets the same data and rank as the list row, so both read alike when one
        // takes over from the other.
        if (pinned) pinned->SetUI(players[i], 0, nullptr, rank);
        (global ? itemMeInGlobalRank : itemMeInCountryRank) = row;
        // Each list has its own timer name, so both checks can run side by side while IsInvoking
        // stops a second one for the same list. The timer starts only once the player's row has
        // been found.
        const char* name = global ? "SetMaskMeGlobal" : "SetMaskMECountry";
        if (!IsInvoking(name))
            InvokeRepeating(
                name, [this, global] { global ? SetMaskMeGlobal() : SetMaskMECountry(); }, 0, kMaskPeriod);
    }
}

void RatingsController::CheckRankMyTeam() {
    // Set before sending, so showing the panel again while the reply is awaited does not send a
    // second request.
    rankAsked_ = true;
    auto request = APIBase::New<APIGetRankTeam>();
    request->AddField("user_id", std::to_string(DataLoginUtils::SyncUserId()));
    request->AddField("country", DataLoginUtils::PlayerCountry());
    engine::Handle<RatingsController> self(this);
    TeamCall::Send(
        std::move(request), "APIGetRankTeam",
        [self](APIResultBase& reply) {
            auto* rank = dynamic_cast<APIGetRankTeamResult*>(&reply);
            RatingsController* ratings = self.Get();
            // All three must hold: an accepted reply, the expected result type and a panel that
            // still exists. Otherwise the pinned row is left alone.
            if (reply.status == "0" && rank && ratings) {
                if (SocialItemTeam* pinned = ratings->itemMyTeamGlobal.Get()) {
                    pinned->ShowInfoTeam(rank->datas.rank, rank->datas);
                    // The id comes from the local team data rather than from the reply, and is set
                    // after ShowInfoTeam so that it is the value that stays.
                    pinned->IDTeam = MyTeamId();
                    game::Show(pinned, true);
                }
                TeamCall::HideLoading();
            }
            return true;
        },
        nullptr, false, false);
}

// This and the three checks below share one rule: the pinned copy is shown exactly when InSight is
// false for the matching list row. They pair one row with one viewport each, and a mixed-up pair
// would test against the wrong list.
void RatingsController::SetMask() {
    game::Show(itemMyTeamGlobal, !InSight(itemMyTeamInGlobalRank.Get(), viewportTeamGlobal.Get()));
}
void RatingsController::SetMaskCountry() {
    game::Show(itemMyTeamCountry, !InSight(itemMyTeamInCountry.Get(), viewportTeamCountry.Get()));
}
void RatingsController::SetMaskMeGlobal() {
    game::Show(itemMeGlobal, !InSight(itemMeInGlobalRank.Get(), viewportPlayerGlobal.Get()));
}
void RatingsController::SetMaskMECountry() {
    game::Show(itemMeCountry, !InSight(itemMeInCountryRank.Get(), viewportPlayerCountry.Get()));
}

namespace {
// Runs at program start for its side effect. The strings are the names the fields are registered
// under, separate from the C++ names, so renaming a member does not by itself change its
// registered name.
const bool kRegistered = [] {
    using R = RatingsController;
    engine::TypeRegistry::Register<R>("RatingsController")
        .Field("btnTopTeam", &R::btnTopTeam)
        .Field("btnTopPlayers", &R::btnTopPlayers)
        .Field("btnTopGlobalTeam", &R::btnTopGlobalTeam)
        .Field("btnTopCountryTeam", &R::btnTopCountryTeam)
        .Field("btnTopGlobalPlayers", &R::btnTopGlobalPlayers)
        .Field("btnTopCountryPlayers", &R::btnTopCountryPlayers)
        .Field("GroupTeam", &R::GroupTeam)
        .Field("GroupPlayers", &R::GroupPlayers)
        .Field("objTopGlobalTeam", &R::objTopGlobalTeam)
        .Field("objTopCountryTeam", &R::objTopCountryTeam)
        .Field("objTopGlobalPlayers", &R::objTopGlobalPlayers)
        .Field("objTopCountryPlayers", &R::objTopCountryPlayers)
        .Field("parentTopGlobalTeam", &R::parentTopGlobalTeam)
        .Field("parentTopCountryTeam", &R::parentTopCountryTeam)
        .Field("parentTopGlobalPlayers", &R::parentTopGlobalPlayers)
        .Field("parentTopCountryPlayers", &R::parentTopCountryPlayers)
        .Field("viewportTeamGlobal", &R::viewportTeamGlobal)
        .Field("viewportTeamCountry", &R::viewportTeamCountry)
        .Field("viewportPlayerGlobal", &R::viewportPlayerGlobal)
        .Field("viewportPlayerCountry", &R::viewportPlayerCountry)
        .Field("itemTeam", &R::itemTeam)
        .Field("itemMember", &R::itemMember)
        .Field("itemMyTeamGlobal", &R::itemMyTeamGlobal)
        .Field("itemMyTeamCountry", &R::itemMyTeamCountry)
        .Field("itemMeGlobal", &R::itemMeGlobal)
        .Field("itemMeCountry", &R::itemMeCountry)
        .Field("sprBtn", &R::sprBtn)
        .Field("txtTopTeam", &R::txtTopTeam)
        .Field("txtTopPlayers", &R::txtTopPlayers)
        .Field("txtGlobalTopTeamTextStyle", &R::txtGlobalTopTeamTextStyle)
        .Field("txtCountryTopTeamTextStyle", &R::txtCountryTopTeamTextStyle)
        .Field("txtGlobaTopPlayersTextStyle", &R::txtGlobaTopPlayersTextStyle)
        .Field("txtCountryTopPlayersTextStyle", &R::txtCountryTopPlayersTextStyle)
        .Field("txtCountryTopTeam", &R::txtCountryTopTeam)
        .Field("txtCountryTopPlayers", &R::txtCountryTopPlayers);
    return true;
}();
}  // namespace

}  // namespace game
