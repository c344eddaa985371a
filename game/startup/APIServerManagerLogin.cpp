// APIServerManager's logins: by device and by social account, the retry schedule, the schedules asked
// for once a run and the country lookup. One login is in flight at a time; a reply of a login that a
// wipe replaced is dropped.
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/EventEndLessController.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/popups/UIController.h"
#include "game/profile/LoginFBController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/CheatQA.h"
#include "game/startup/APIConstants.h"
#include "game/startup/APILogin.h"
#include "game/startup/APILoginResult.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/SocialPlatformManager.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "startup";

DataModel* Model() { return DataManager::GetDataModel(); }

void Track(const std::string& name, ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance()) tracking->TrackConnectServer(name, state);
}

// LoginByFacebook reports step 1 when an existing session is reused, 2 when the sign-in has
// answered, 3 when the login request was made with the new id, and 4 when the chain failed.
void TrackFacebookStep(int step) {
    ByteBrewTracking::CustomEventTracking(
        "LoginByFacebook",
        {{"User_ID", std::to_string(DataLoginUtils::SyncUserId())}, {"Step", std::to_string(step)}});
}

// A save the server tells us to pull is held to the same ranges as one that wins the choice.
bool PullableSave(const APILoginResult& login) {
    // dataResponse is set only when the reply's data is an object; otherwise the summary is built
    // with a null pointer.
    const StorageData server = DataSyncUtils::GetServerStorageData(
        login.allDatas, login.dataResponse ? &*login.dataResponse : nullptr);
    const std::string field = DataSyncUtils::OutOfRangeField(server);
    if (field.empty()) return true;
    ENGINE_LOG_WARNING(kCategory, "server save not pulled: its {} is out of range", field);
    return false;
}

void SetUserAttribute(int userId) {
    AnalyticsRecorder::Record({"SetUserAttribute", {"UserID", std::to_string(userId)}});
}

}  // namespace

void APIServerManager::DoLogin() {
    if (loginInFlight_) return;  // the reply on its way decides; a second request would race it
    SendLogin(false);
}

// With restart the generation moves on, so the reply of an older login is ignored. If that login
// carries 0 and the counter is now 1, both its success and its failure return at the first check.
void APIServerManager::SendLogin(bool restart) {
    if (restart) ++loginGeneration_;
    // Removes a retry that is still scheduled, which would otherwise send another login after this
    // one.
    CancelInvoke("DoLogin");
    ByteBrewTracking::CustomEventTracking("StartLoginServer", {});
    if (DataLoginUtils::SyncLoginType() == 1)
        SendAPILoginByFacebook();
    else
        LoginByDevice();
    const GameConfigManager* config = GameConfigManager::Instance();
    // Asked only until the first successful login, and only while the reward table is missing or
    // empty.
    if (!isLogin && (!config || config->tableSSPReward.datas.empty())) SeasonPassManager::GetIDFashion(0);
}

void APIServerManager::EndLogin(int generation) {
    // Only the current login may clear the flag; an older one would otherwise mark its successor
    // as finished.
    if (generation == loginGeneration_) loginInFlight_ = false;
}

void APIServerManager::LoginByDevice() {
    loginInFlight_ = true;
    // Copied into both callbacks, so each compares the number at sending time with the number at
    // reply time.
    const int generation = loginGeneration_;
    Post(
        APIBase::New<APILoginByDevice>(),
        [this, generation](APIResultBase& reply) { OnDeviceLogin(generation, reply); },
        [this, generation](std::int64_t, const std::string&) {
            // A failure of a replaced login must not schedule a retry, since the newer login has
            // its own.
            if (generation != loginGeneration_) return;
            EndLogin(generation);
            DoRetryLogin();
            Track("APILoginByDevice", ConnectServerState::ConnectError);
        });
}

void APIServerManager::DeviceLoginKeyStep(const APILoginResult& login, bool raiseEvent) {
    // The id, the login type and the names are stored before the event is raised, so its listeners
    // already see the new account.
    DataLoginUtils::SyncUserId(login.userId);
    DataLoginUtils::SyncLoginType(0);
    DataLoginUtils::ReferralCode(login.ref_code);
    DataLoginUtils::SyncFullName(login.fullName);
    if (DataModel* model = Model()) model->common.SetString("player_name", login.fullName);
    if (raiseEvent) EventManager::onAfterLoginEvent.Raise(true, false);
    DataLoginUtils::StartVersion(login.start_version);
    SetUserAttribute(login.userId);
    if (ByteBrewTracking::serviceStarted)
        ByteBrewTracking::CustomEventTracking("start_version", {{"start_version", login.start_version}});
}

// Handles the device login's reply. Success stores the account keys and then pushes, pulls or
// compares the saves; a refusal either asks for a new device id or schedules a retry.
void APIServerManager::OnDeviceLogin(int generation, APIResultBase& reply) {
    if (generation != loginGeneration_) return;
    // Has to come before the branches below: DoLogin does nothing while the flag is set, so the
    // login with a new device id would never go out.
    EndLogin(generation);
    auto* login = dynamic_cast<APILoginResult*>(&reply);
    // A reply of another kind carries no login fields and is treated like a failed login.
    if (!login) {
        DoRetryLogin();
        return;
    }
    // Any reply of the login kind resets the count, even a refusal, so the retry after a refusal
    // starts again from RetryDelay(0).
    loginRetryTimes = 0;
    if (login->IsSucessRequest()) {
        ByteBrewTracking::CustomEventTracking("EndLoginServer", {});
        // The clock is set before CheckEvent asks for the event schedules. A reply without a
        // server time leaves the clock alone.
        if (login->serverTime) TimeUtils::SyncServerTime(*login->serverTime);
        CheckEvent();
        isLogin = true;
        DeviceLoginKeyStep(*login, true);
        if (login->showChoicePopup != 0) {
            // Tested first, so with both flags set nothing is pulled and the local save is not
            // overwritten. A pull also needs its values to be in range; if they are not, the local
            // save stays and the sync starts as usual.
            if (login->needForcePush == 1) {
                DataLoginUtils::SyncAllDatas(1);
            } else if (login->needPull == 1 && PullableSave(*login)) {
                DataSyncUtils::SaveData(login->allDatas);
                DataSyncUtils::ClearSyncDatas();
            }
            DoSyncAfterSeconds();
        } else {
            // The keys are stored at once; the comparison stores them again but raises no second event.
            StopSyncAfterSeconds();
            // The callback owns its own copy of the login fields and does not depend on the
            // lifetime of the reply.
            const APILoginResult keys = *login;
            DoChooseData(login->allDatas, login->dataResponse ? &*login->dataResponse : nullptr,
                         [this, keys] { DeviceLoginKeyStep(keys, false); });
        }
    } else if (login->needCreateNewDeviceId == 1) {
        // The new id must exist before the login is repeated, or the server would be asked with
        // the one it just refused.
        DataLoginUtils::CreateNewDeviceID();
        DoLogin();
    } else {
        DoRetryLogin();
    }
}

// Reuses a live session when an account id is already stored. Otherwise it signs in, fetches the
// account id and goes on through LoginFacebookCallBack. Without a social manager it does nothing.
void APIServerManager::LoginByFacebook() {
    SocialPlatformManager* holder = socialManager();
    FacebookManager* facebook = holder ? holder->facebookManager() : nullptr;
    if (!facebook) return;
    DataModel* model = Model();
    if (facebook->IsLoggedIn() && model && !model->social.fbId().empty()) {
        StopSyncAfterSeconds();
        SendAPILoginByFacebook();
        TrackFacebookStep(1);
        return;
    }
    // The sign-in's bool is not looked at; the token step that follows decides whether the chain
    // succeeded.
    facebook->OnSignIn([this, facebook](bool) {
        StopSyncAfterSeconds();
        TrackFacebookStep(2);
        // Any failure of the chain restarts the sync it stopped and says so.
        auto failed = [this] {
            TrackFacebookStep(4);
            DoSyncAfterSeconds();
            if (UIController* ui = UIController::Instance())
                ui->ShowWarning(WarningController::WARNING_TYPE::WARNING_LOGOUTFB);
        };
        facebook->OnGetTokenBusiness(
            [this, facebook, failed] {
                // The token step can report success without an account id. A login with an empty
                // id is not sent but handled as a failure.
                if (facebook->_fbID.empty()) {
                    failed();
                    return;
                }
                LoginFacebookCallBack(facebook->_fbID, facebook->_fbName);
                TrackFacebookStep(3);
            },
            [failed](const std::string&) { failed(); });
    });
}

// Nothing is passed to the request when it is built, so the id, name and token are stored before
// it is sent.
void APIServerManager::LoginFacebookCallBack(const std::string& fbId, const std::string& fbName) {
    StopSyncAfterSeconds();
    EventManager::onBeforeLoginEvent.Raise();
    if (DataModel* model = Model()) {
        model->social.fbId(fbId);
        model->social.fbName(fbName);
        SocialPlatformManager* holder = socialManager();
        FacebookManager* facebook = holder ? holder->facebookManager() : nullptr;
        // An empty token does not replace the one stored earlier.
        if (facebook && !facebook->AccessToken().empty()) model->social.fbToken(facebook->AccessToken());
    }
    DataLoginUtils::SyncFullName(fbName);
    SendAPILoginByFacebook();
}

void APIServerManager::SendAPILoginByFacebook() {
    loginInFlight_ = true;
    const int generation = loginGeneration_;
    Post(
        APIBase::New<APILoginByFacebook>(),
        [this, generation](APIResultBase& reply) { OnSocialLogin(generation, reply); },
        [this, generation](std::int64_t, const std::string&) {
            if (generation != loginGeneration_) return;
            EndLogin(generation);
            DoRetryLogin();
            // Retries go on in the background, so the loading window is closed now and does not
            // wait for one to succeed.
            UIController::DestroyLoading();
        });
}

void APIServerManager::SocialNameStep(int userId) {
    // Builds the name from the id, so user 42 becomes Guest42. It is stored before the profile is
    // sent.
    if (DataModel* model = Model()) model->common.SetString("player_name", "Guest" + std::to_string(userId));
    GameUtils::SendProfile();
}

// Handles the social login's reply. Account-wide values are stored first, then the saves are
// either compared or pushed or pulled by the server's flags.
void APIServerManager::OnSocialLogin(int generation, APIResultBase& reply) {
    if (generation != loginGeneration_) return;
    EndLogin(generation);
    auto* login = dynamic_cast<APILoginResult*>(&reply);
    if (!login) {
        DoRetryLogin();
        UIController::DestroyLoading();
        return;
    }
    if (!login->IsSucessRequest()) {
        if (login->reloginAsNew == 1) {
            // The old id is cleared before the login is repeated. EndLogin above has already
            // released the flag, so DoLogin sends at once.
            DataLoginUtils::SyncUserId(0);
            DoLogin();
        } else {
            DoRetryLogin();
        }
        UIController::DestroyLoading();
        // The first argument tells listeners whether the login succeeded; the successful path at
        // the end raises the same event with true.
        EventManager::onAfterLoginEvent.Raise(false, false);
        return;
    }
    if (DataModel* model = Model()) model->social.fbAvatarUrl(login->avatar_url);
    DataLoginUtils::ReferralCode(login->ref_code);
    if (login->serverTime) TimeUtils::SyncServerTime(*login->serverTime);
    isLogin = true;
    CheckEvent();
    // From here on SendLogin chooses the social login, and DoDeleteData waits for a last push
    // before it wipes.
    DataLoginUtils::SyncLoginType(1);
    SetUserAttribute(login->userId);
    UIController::DestroyLoading();
    // The invitation waiting for this sign-in pays only an account's first cloud login.
    if (LoginFBController* invitation = LoginFBController::Instance()) {
        if (login->firstLoginCloud == 1)
            invitation->RewardFB();
        else
            invitation->CloseWhenLoginDone();
    }
    const int userId = login->userId;
    if (login->showChoicePopup == 1) {
        StopSyncAfterSeconds();
        // The user id is stored by the callback, which runs for either outcome: before the sync is
        // scheduled when the local save stays, and after the server save is written when that one
        // wins.
        DoChooseData(login->allDatas, login->dataResponse ? &*login->dataResponse : nullptr, [this, userId] {
            DataLoginUtils::SyncUserId(userId);
            SocialNameStep(userId);
        });
        return;
    }
    DataLoginUtils::SyncUserId(userId);
    SocialNameStep(userId);
    // As in the device login, a forced push excludes a pull, so the local save is not overwritten.
    if (login->needForcePush == 1) {
        DataLoginUtils::SyncAllDatas(1);
    } else if (login->needPull == 1 && PullableSave(*login)) {
        DataSyncUtils::SaveData(login->allDatas);
        DataSyncUtils::ClearSyncDatas();
        // Built again because PullableSave keeps its summary to itself. LoadMapData needs one it
        // can change, to open the hospital the pulled save names.
        StorageData server = DataSyncUtils::GetServerStorageData(
            login->allDatas, login->dataResponse ? &*login->dataResponse : nullptr);
        LoadMapData(server);
    }
    // Comes after the pull, so the periodic push is scheduled with the pulled save already in
    // place.
    DoSyncAfterSeconds();
    EventManager::onAfterLoginEvent.Raise(true, false);
}

void APIServerManager::DoRetryLogin() {
    // One retry is scheduled at a time, and a second failure meanwhile does not raise the count.
    // The delay uses the count before it grows: the first retry waits RetryDelay(0), the next
    // RetryDelay(1).
    if (IsInvoking("DoLogin")) return;
    Invoke(
        "DoLogin", [this] { DoLogin(); }, APIConstants::RetryDelay(loginRetryTimes));
    ++loginRetryTimes;
}

void APIServerManager::CheckEvent() {
    if (isCallCheckEvent) return;
    // Set before the requests go out, so later logins, including those after a logout, do not ask
    // again.
    isCallCheckEvent = true;
    SeasonPassManager::GetDataSSP();
    GetCountry();
    DataFashionWeek::GetDataFashionWeek();
    EventRacingManager::GetData();
    EventEmergencyRushManager::GetData();
    EventEndLessController::CheckOpenEvent();
    // The reward is asked for only if a gift can be claimed, an event is known, the score is at
    // least 1 and the rank box is unclaimed. A score of 0 already stops it.
    if (EventRacingManager::CanClaimGift() && EventRacingManager::ID() != 0 &&
        EventRacingManager::ScoreERCurrent() >= 1 && EventRacingManager::ClaimBoxRankTop() == 0)
        EventRacingManager::CheckReward(false);
}

// Looks up the player's country and stores it for the game. A failure changes nothing that was
// stored before.
void APIServerManager::GetCountry() {
    if (SERVER_API_BASE_URL.empty()) return;
    engine::HttpOptions options;
    options.timeoutSeconds = CountryLookupTimeoutSeconds;
    // Caps the reply at 64 times 1024, or 65536 bytes, ample for two short fields.
    options.maxBodyBytes = 64 << 10;
    engine::Http::PostForm(
        APIExtensions::Url(SERVER_API_BASE_URL, "country"), {},
        [](const engine::HttpResponse& response) {
            if (!response.ok()) return;
            try {
                const engine::Json body = engine::ParseJsonOrThrow(response.body);
                // at() throws when the key is missing and get when it is not a string; either way
                // the catch below logs it and nothing is stored.
                const std::string code = body.at("countryCode").get<std::string>();
                if (code == QACountryCode)
                    if (CheatQA* qa = CheatQA::Instance()) qa->isQATest = true;
                DataModel* model = Model();
                // A non-empty code replaces the stored one after each successful lookup, while the
                // country name below is written only when none is stored yet.
                if (!code.empty()) {
                    if (model) model->common.SetString("country_code", code);
                    DataLoginUtils::PlayerCountryCode(code);
                }
                if (model && model->common.GetString("country", "").empty()) {
                    // If this key is missing the lookup ends in the catch, but the code stored
                    // above is kept.
                    const std::string country = body.at("country").get<std::string>();
                    model->common.SetString("country", country);
                    DataLoginUtils::PlayerCountry(country);
                }
            } catch (const std::exception& e) {
                ENGINE_LOG_INFO(kCategory, "country lookup not read: {}", e.what());
            }
        },
        this, options);
}

}  // namespace game
