// APIServerManager's save choice, the move to a chosen save's hospital, and the wipe and logout.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/TableHospitals.h"
#include "game/offers/PiggyBankManager.h"
#include "game/popups/UIController.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/SocialPlatformManager.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

std::string HospitalScene(int id) { return "MapHos" + std::to_string(id); }

void StopTutorials() {
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
}

// The local save wins ties: the first of the five values that differs decides.
bool ServerSaveWins(const StorageData& local, const StorageData& server) {
    // The row order is the priority. With equal maps, local level 10 and server level 12, the
    // server wins on the level, even if the local save has more gems.
    const int pairs[5][2] = {{local.mapId, server.mapId},
                             {local.levelId, server.levelId},
                             {local.countUpgrade, server.countUpgrade},
                             {local.playerGem, server.playerGem},
                             {local.coins, server.coins}};
    for (const auto& [mine, theirs] : pairs)
        if (mine != theirs) return theirs > mine;
    return false;
}

}  // namespace

// Ends in one of two ways: the local save stays, or the server save replaces it and its hospital
// is loaded. callBack runs in both, and carries the account keys the login wants stored.
void APIServerManager::DoChooseData(const std::string& allDatas, const engine::OrderedJson* data,
                                    Action callBack) {
    // Both summaries are taken before the event is raised, so what its listeners change does not
    // enter the comparison.
    const StorageData local = DataSyncUtils::GetLocalStorageData();
    // Not const, because LoadMapData writes the hospital number it settled on back into it.
    StorageData server = DataSyncUtils::GetServerStorageData(allDatas, data);
    EventManager::onBeforeChooseDataEvent.Raise();
    IsChooseData = true;
    const std::string refused = DataSyncUtils::OutOfRangeField(server);
    if (!refused.empty())
        ENGINE_LOG_WARNING("APIServerManager", "server save refused at the choice: its {} is out of range",
                           refused);
    // A save with an out-of-range field loses even if its values are higher; the local one is then
    // kept as if it had won.
    if (!refused.empty() || !ServerSaveWins(local, server)) {
        if (callBack) callBack();
        DataLoginUtils::SyncForceLastDeviceId(1);
        DataSyncUtils::ClearSyncDatas();
        EventRacingManager::isLoadEventDone = false;
        // Starts the periodic push again; the logins stop it before they ask for a choice.
        DoSyncAfterSeconds();
        EventManager::onAfterChooseDataEvent.Raise();
        doChooseDataCb = nullptr;
        IsChooseData = false;
        if (actionNextStep) {
            // Runs a copy, so the step may assign actionNextStep anew without destroying the
            // function that is running.
            Action next = actionNextStep;
            next();
        }
        return;
    }
    ENGINE_LOG_INFO("APIServerManager", "server save replaces the local one: level {} to {}, gems {} to {}",
                    local.levelId, server.levelId, local.playerGem, server.playerGem);
    DataLoginUtils::SyncForceLastDeviceId(1);
    EventRacingManager::isLoadEventDone = false;
    DataSyncUtils::SaveData(allDatas);
    GameSetting::ResetSession();
    DataSyncUtils::ClearSyncDatas();
    DoSyncAfterSeconds();
    EventManager::onAfterChooseDataEvent.Raise();
    LoadMapData(server);
    // Comes after SaveData here, so the account keys it stores are written on top of the new save.
    if (callBack) callBack();
    doChooseDataCb = nullptr;
    actionNextStep = nullptr;
    IsChooseData = false;
}

void APIServerManager::InvokeDoChooseData() {
    if (!doChooseDataCb) return;
    // The member is emptied before the call, so one callback runs once and may itself store a new
    // one. The explicit null is needed because a moved-from std::function has no specified
    // content.
    Action cb = std::move(doChooseDataCb);
    doChooseDataCb = nullptr;
    cb();
}

// Hospitals 1 to 3 load directly. From 4 on the hospital needs a table row and a downloaded bundle
// that is up to date, otherwise hospital 3 is loaded. A NewestHos of 9 is held to 7, and with an
// outdated bundle the player lands in 3.
void APIServerManager::LoadMapData(StorageData& summary) {
    StopTutorials();
    GameSetting::GetCurrentSceneMap();
    GameSetting::IsEndLess = false;
    // A save names hospitals 1..7; anything else is held to that range.
    const int n = std::clamp(summary.NewestHos, 1, 7);
    summary.NewestHos = n;
    if (n <= 3) {
        idScene = n;
        GameSetting::IDHospital(n);
        LoadHospitalScene(n);
        return;
    }
    const GameConfigManager* config = GameConfigManager::Instance();
    const auto* rows = config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
    // Without a table or a row for the hospital nothing is loaded, and idScene and the hospital id
    // stay as they were.
    if (!rows) return;
    auto row = std::find_if(rows->begin(), rows->end(), [n](const HospitalItemData& r) { return r.ID == n; });
    if (row == rows->end()) return;
    const std::string flagKey = "DownloadBundleHos" + std::to_string(n);
    bool current = DataUtils::HasKey(flagKey) && DataUtils::GetString(flagKey, "") == row->flagDownload;
    const int userId = DataLoginUtils::SyncUserId();
    // Users in the row's list have a second flag to match. For them a bundle that passed the
    // general flag still counts as outdated until the stored user flag equals flagUser.
    if (current && std::find(row->ListUser.begin(), row->ListUser.end(), userId) != row->ListUser.end()) {
        const std::string userKey = "UserIDBundleHos" + std::to_string(n);
        current = DataUtils::HasKey(userKey) && DataUtils::GetInt(userKey, 0) == row->flagUser;
    }
    const int target = current ? n : 3;
    idScene = target;
    // When the bundle is up to date and already loaded for this hospital, neither branch runs and
    // it is used as it is. The comparison has to read the old id before it is overwritten.
    if (current && (!GameSetting::assetBundleHos || GameSetting::IDHospital() != n)) {
        GameSetting::IDHospital(n);
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle("hos" + std::to_string(n));
    } else if (!current) {
        GameSetting::IDHospital(3);
    }
    LoadHospitalScene(target);
}

void APIServerManager::LoadHospitalScene(int id) {
    id = std::clamp(id, 1, 7);
    GameSetting::IDHospital(id);
    UIController* ui = UIController::Instance();
    if (ui) {
        ui->PopupInReloadCanvas();
        ui->ClearAllPopWindows();
    }
    // Outside the map and gameplay states no scene is requested now. idScene stays pending, and
    // OnSceneLoaded makes the move after the next scene load.
    if (GameSetting::STATE_GAME != StateGame::MAP && GameSetting::STATE_GAME != StateGame::GAMEPLAY) return;
    GameSetting::CurrentSceneMap = HospitalScene(id);
    CanLoadNavi = false;
    // The pending id is spent here, so the scene-loaded notice does not ask for the same scene again.
    idScene = 0;
    if (ui) ui->CreatLoadingScene(HospitalScene(id), nullptr, true, false);
}

void APIServerManager::OnSceneLoaded() {
    if (idScene == 0) return;
    const std::string scene = HospitalScene(idScene);
    // Cleared before the new scene is requested; otherwise that scene's own load notice would find
    // the id still pending.
    idScene = 0;
    GameSetting::CurrentSceneMap = scene;
    if (const engine::Scene* active = engine::SceneManager::GetActiveScene();
        active && active->name() == scene)
        return;
    if (UIController* ui = UIController::Instance()) ui->CreatLoadingScene(scene, nullptr, true, false);
}

void APIServerManager::DoDeleteData(std::function<void(bool)> done, bool accountDeleted) {
    StopSyncAfterSeconds();
    // Type 1 is a social login. Any other account is wiped at once and done gets true before this
    // call returns.
    if (DataLoginUtils::SyncLoginType() != 1) {
        WipeAndRelogin();
        if (done) done(true);
        return;
    }
    // The wipe waits for the last push, so its reply cannot write into the next account's keys and a
    // push the server did not take loses nothing.
    SendFinalPush([this, done, accountDeleted](bool accepted) {
        const bool wipe = accepted || accountDeleted;
        if (wipe) {
            // The social session is closed before the wipe, which already sends the next login.
            if (SocialPlatformManager* holder = socialManager())
                if (FacebookManager* facebook = holder->facebookManager()) facebook->LogOut();
            WipeAndRelogin();
        } else {
            DoSyncAfterSeconds();
        }
        if (done) done(wipe);
    });
}

void APIServerManager::WipeAndRelogin() {
    StopSyncAfterSeconds();
    // Advanced like loginGeneration_ in SendLogin, so a number taken before the wipe no longer
    // matches.
    ++pushGeneration_;
    pushInFlight_ = false;
    DataSyncUtils::DeleteAllKeyWithIgnore();
    // Has to be 0 before SendLogin below, which reads it to choose between the social and the
    // device login.
    DataLoginUtils::SyncLoginType(0);
    DataLoginUtils::SyncUserId(0);
    DataLoginUtils::SyncUserName("");
    DataLoginUtils::SyncAllDatas(0);
    DataLoginUtils::SyncForceLastDeviceId(0);
    DataLoginUtils::SyncLastTime("");
    // Comes after the keys are deleted and reset, so the reload reads the wiped state.
    DataSyncUtils::ReloadGameDatas();
    GameSetting::ResetSession();
    EventManager::onLogoutEvent.Raise();
    // Uses SendLogin(true) because DoLogin would return while an older login is in flight, and
    // that login belongs to the wiped account. With no server and nothing held there is no one to
    // log in to.
    if (!SERVER_API_BASE_URL.empty() || !sent_.empty()) SendLogin(true);
    StopTutorials();
    GameSetting::IsEndLess = false;
    GameSetting::GetCurrentSceneMap();
    GameSetting::countAdsInter = 0;
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt("CheckShowButtonNo_ads", 0);
}

void APIServerManager::LogOutFB(std::function<void(bool)> done) {
    DoDeleteData([this, done](bool wiped) {
        // The first hospital opens only after a real wipe. When the last push was not accepted,
        // the player stays in the current game and done gets false.
        if (wiped) NewGame();
        if (done) done(wiped);
    });
}

void APIServerManager::NewGame() {
    if (UIController* ui = UIController::Instance()) {
        ui->PopupInReloadCanvas();
        ui->ClearAllPopWindows();
        ui->CreatLoadingScene(HospitalScene(1), nullptr, true, false);
    }
    PiggyBankManager::ischeckshowlvUnlock = false;
}

void APIServerManager::SendAPIFacebookFriendAdd() {
    auto request = APIBase::New<APIFriendFaceBookAdd>();
    request->AddField("friend_fb_ids", DataLoginUtils::FBFriendData());
    // No callbacks are given: the outcome is ignored, and a failure is not retried here.
    SendPostAPI(std::move(request), nullptr, nullptr);
}

}  // namespace game
