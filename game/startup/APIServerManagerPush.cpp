// APIServerManager's periodic save push, its retries, and the choice offered when another device wrote
// the account. One push is in flight at a time: a tick that finds one flying leaves the change log for
// the next tick. While a push flies the next push is marked whole (a stored flag), so a run killed
// before the reply resends everything the server did not acknowledge. The last push before a wipe
// only reports whether the server took the save; replies of pushes sent before a wipe are dropped.
#include "game/core/EventManager.h"
#include "game/core/GameUtils.h"
#include "game/data/DataSyncUtils.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIConstants.h"
#include "game/startup/APIPushData.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/ConfirmLogin.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

constexpr const char* kPushName = "APIPushData";

void Track(ConnectServerState state) {
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackConnectServer(kPushName, state);
}

bool IsRetriedCode(std::int64_t code) {
    return code == 0 || code == 404 || code == 408 || code == 502 || code == 504;
}

}  // namespace

void APIServerManager::DoSyncAfterSeconds() {
    if (IsInvoking("DoSyncData") || isRetryPushData) return;
    const float period = static_cast<float>(APIConstants::DEFAULT_TIME_SCHEDULE);
    InvokeRepeating(
        "DoSyncData", [this] { DoSyncData(); }, 0, period);
}

void APIServerManager::StopSyncAfterSeconds() {
    CancelInvoke("DoSyncData");
    // The retry tick is cancelled with it, so the retry state ends too; otherwise nothing could start
    // the push again.
    isRetryPushData = false;
}

void APIServerManager::DoSyncData() {
    if (DataLoginUtils::SyncLoginType() == -1 ||
        (!GameUtils::CheckHasInternet() && DataSyncUtils::IsNeedSync())) {
        DataLoginUtils::SyncAllDatas(1);
        if (isRetryPushData) {
            // Back to the repeating push, whose ticks send as soon as the network is back. This retry
            // tick is still registered while it runs, so it is replaced rather than waited for.
            isRetryPushData = false;
            CancelInvoke("DoSyncData");
            DoSyncAfterSeconds();
        }
        return;
    }
    if (pushInFlight_) return;
    if (DataLoginUtils::SyncForceLastDeviceId() == 1 || DataLoginUtils::SyncAllDatas() == 1)
        SendAPIPushData(true, DataLoginUtils::SyncForceLastDeviceId() == 1);
    else if (DataSyncUtils::IsNeedSync())
        SendAPIPushData(false, false);
    DataSyncUtils::ClearSyncDatas();
}

void APIServerManager::SendAPIPushData(bool allData, bool forceLastDeviceId) {
    std::string dataSync = allData ? DataSyncUtils::ToJson() : DataSyncUtils::ToJsonLite();
    Track(ConnectServerState::StartConnect);
    auto request = APIBase::New<APIPushData>(std::move(dataSync), forceLastDeviceId ? 1 : 0);
    pushInFlight_ = true;
    DataLoginUtils::SyncAllDatas(1);  // cleared by the reply that accepts this push
    const int generation = pushGeneration_;
    Post(
        std::move(request),
        [this, generation](APIResultBase& reply) {
            if (generation != pushGeneration_) return;  // sent for an account that was wiped since
            pushInFlight_ = false;
            OnPushReply(reply);
        },
        [this, generation](std::int64_t code, const std::string&) {
            if (generation != pushGeneration_) return;
            pushInFlight_ = false;
            OnPushFailed(code);
        });
}

void APIServerManager::SendFinalPush(std::function<void(bool)> accepted) {
    Track(ConnectServerState::StartConnect);
    auto request = APIBase::New<APIPushData>(DataSyncUtils::ToJson(), 0);
    DataLoginUtils::SyncAllDatas(1);
    const int generation = ++pushGeneration_;  // a periodic push still flying is for the old account
    pushInFlight_ = true;
    Post(
        std::move(request),
        [this, generation, accepted](APIResultBase& reply) {
            if (generation != pushGeneration_) return;
            pushInFlight_ = false;
            Track(ConnectServerState::Connected);
            auto* push = dynamic_cast<APIPushDataResult*>(&reply);
            accepted(push && push->IsSucessRequest());
        },
        [this, generation, accepted](std::int64_t, const std::string&) {
            if (generation != pushGeneration_) return;
            pushInFlight_ = false;
            Track(ConnectServerState::ConnectError);
            accepted(false);
        });
}

void APIServerManager::OnPushReply(APIResultBase& reply) {
    isRetryPushData = false;
    pushDataRetryTimes = 0;
    auto* push = dynamic_cast<APIPushDataResult*>(&reply);
    if (push && push->IsSucessRequest()) {
        DataLoginUtils::SyncForceLastDeviceId(0);
        DataLoginUtils::SyncAllDatas(0);
        DoSyncAfterSeconds();
        DataLoginUtils::SyncLastTime(push->lastTimeSync);
    } else if (push && push->showChoicePopup == 1) {
        DoMultipleDeviceLogin(push->allDatas, push->dataResponse ? &*push->dataResponse : nullptr, 0, [] {});
        StopSyncAfterSeconds();
    } else if (push && push->needReLogin == 1) {
        DoLogin();
        StopSyncAfterSeconds();
    } else {
        DataLoginUtils::SyncAllDatas(1);
        DoSyncAfterSeconds();
    }
    Track(ConnectServerState::Connected);
}

void APIServerManager::OnPushFailed(std::int64_t code) {
    DataLoginUtils::SyncAllDatas(1);
    if (IsRetriedCode(code))
        DoRetryPushData();
    else
        DoSyncAfterSeconds();
    Track(ConnectServerState::ConnectError);
}

void APIServerManager::DoRetryPushData() {
    if (!isRetryPushData && IsInvoking("DoSyncData")) CancelInvoke("DoSyncData");
    Invoke(
        "DoSyncData", [this] { DoSyncData(); }, APIConstants::RetryDelay(pushDataRetryTimes));
    isRetryPushData = true;
    ++pushDataRetryTimes;
}

void APIServerManager::ResetRetryPushData() {
    isRetryPushData = false;
    pushDataRetryTimes = 0;
}

void APIServerManager::DoMultipleDeviceLogin(const std::string& allDatas, const engine::OrderedJson* data,
                                             int, Action chooseLocalCallBack) {
    StorageData server = DataSyncUtils::GetServerStorageData(allDatas, data);
    const StorageData local = DataSyncUtils::GetLocalStorageData();
    EventManager::onBeforeChooseDataEvent.Raise();
    auto chooseLocal = [this, chooseLocalCallBack] {
        if (chooseLocalCallBack) chooseLocalCallBack();
        DataLoginUtils::SyncForceLastDeviceId(1);
        DataSyncUtils::ClearSyncDatas();
        DoSyncAfterSeconds();
        EventManager::onAfterChooseDataEvent.Raise();
    };
    auto chooseServer = [this, chooseLocalCallBack, allDatas, server]() mutable {
        if (chooseLocalCallBack) chooseLocalCallBack();
        DataLoginUtils::SyncForceLastDeviceId(1);
        EventRacingManager::isLoadEventDone = false;
        // The save first: its wipe would erase the hospital the move stores.
        DataSyncUtils::SaveData(allDatas);
        LoadMapData(server);
        DataSyncUtils::ClearSyncDatas();
        DoSyncAfterSeconds();
        EventManager::onAfterChooseDataEvent.Raise();
        doChooseDataCb = nullptr;
        actionNextStep = nullptr;
    };
    ConfirmLogin::Open(chooseServer, server, chooseLocal, local);
}

}  // namespace game
