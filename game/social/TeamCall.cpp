/*
 * Carries a team screen's request from the first report to its last callback, and fills the labels
 * those screens have in common. Send reports the start, raises the overlay and posts; the reply
 * path ends in Connected and the failure path in ConnectError. The hub, the tracker and the REST
 * client are looked up at each use, and a missing one turns that step into nothing. Send does not
 * test the connection itself, so Online is a separate step for the caller.
 */
#include "game/social/TeamCall.h"

#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialUi.h"
#include "game/startup/APIBase.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

bool TeamCall::Online() {
    if (GameUtils::CheckHasInternet()) return true;
    SocialUi::Warn(WarningController::WARNING_TYPE::NO_INTERNET);
    return false;
}

void TeamCall::Track(const std::string& call, ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance()) tracking->TrackConnectServer(call, state);
}

void TeamCall::Loading() {
    if (SocialManager* hub = SocialManager::Instance()) hub->Loading(SocialManager::kLoadingSeconds);
}

void TeamCall::HideLoading() {
    if (SocialManager* hub = SocialManager::Instance()) hub->SetActiceLoading(false);
}

void TeamCall::Send(std::unique_ptr<APIBase> request, const std::string& call, Reply reply, Failed failed,
                    bool overlay, bool warnOnFailure) {
    APIServerManager* client = APIServerManager::Instance();
    // Returns before the start is tracked, so no call is reported as begun without an outcome;
    // neither callback runs.
    if (!client) return;
    Track(call, ConnectServerState::StartConnect);
    if (overlay) Loading();
    client->SendPostAPI(
        std::move(request),
        [call, reply = std::move(reply)](APIResultBase& result) {
            // A null `reply` counts as handled. A handler returning false ends the call with
            // neither Connected nor ConnectError reported.
            if (!reply || reply(result)) Track(call, ConnectServerState::Connected);
        },
        [call, failed = std::move(failed), warnOnFailure](std::int64_t, const std::string&) {
            if (warnOnFailure) {
                SocialUi::Warn(WarningController::WARNING_TYPE::SERVER_ERROR);
                HideLoading();
            }
            if (failed) failed();
            Track(call, ConnectServerState::ConnectError);
        });
}

std::string TeamCall::TypeText(int type) { return Term(type == 1 ? "Social/Type2" : "Social/Type1"); }

std::string TeamCall::Term(const std::string& key) { return I18nExtension::GetTextI18n(key); }

void TeamCall::Plain(engine::Text* label, const std::string& text) {
    if (!label) return;
    // Rich text goes off first, so tags typed by a player show as characters.
    label->SetSupportRichText(false);
    label->SetText(text);
}

void TeamCall::Logo(engine::Image* image, int number) {
    if (image) image->SetSprite(SocialManager::LogoSprite(number));
}

void TeamCall::Rows(TextDot& points, TextDot& type, TextDot& level, const TeamData& team) {
    if (points.txtBegin) points.UpdateUI(Term("Social/Team_points"), std::to_string(team.score));
    if (type.txtBegin) type.UpdateUI(Term("Social/Team_type"), TypeText(team.type));
    if (level.txtBegin) level.UpdateUI(Term("Social/Request_Level"), std::to_string(team.require_star));
}

bool TeamCall::IsOwner(const TeamData& team) { return team.owner_id == DataLoginUtils::SyncUserId(); }

}  // namespace game
