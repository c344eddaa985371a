/*
 * Starts the analytics service and turns its remote values into the settings that the version
 * download works from. Start launches WaitForService, which opens the event gate, and, when there
 * is internet, GetRemoteConfig, which registers the handler for remote values. The routes then
 * meet at DataController: the local version file when offline, or a download begun by the timeout
 * or by the handler. currentVersion has to be set before the values are read, because the remote
 * keys are built from it.
 */
#include "game/services/ByteBrewRemoteConfig.h"

#include "engine/analytics/CustomEventService.h"
#include "engine/analytics/RemoteValues.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/ByteBrewTrackingDetail.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataController.h"

namespace game {
namespace {

constexpr const char* kCounter = "CheckTimeOut";

// A key that is present with empty text yields that empty text; the fallback stands in just for an
// absent key.
std::string Value(const std::map<std::string, std::string>& values, const std::string& key,
                  std::string fallback) {
    auto it = values.find(key);
    return it == values.end() ? std::move(fallback) : it->second;
}

void StartDownFileVersion() {
    if (DataController* first = DataController::Instance()) first->StartDownFileVersion();
}

void UseLocalVersionFile() {
    if (DataController* first = DataController::Instance()) first->SetVersionInfo(true);
}

}  // namespace

void ByteBrewRemoteConfig::Awake() {
    SingletonPersistent<ByteBrewRemoteConfig>::Awake();
    // A duplicate must stop here, or it would close the gate again after the first instance had
    // opened it.
    if (Instance() != this) return;
    // Closed until the service says it started, so nothing is handed to it before.
    ByteBrewTracking::serviceStarted = false;
}

void ByteBrewRemoteConfig::Start() {
    if (Instance() != this) return;
    const std::string app = engine::Device::AppVersion();
    currentVersion = app;
    // "1.2.3" becomes "123", so the A/B key read later is "StateABTest123"; app keeps its dots for
    // the StartVersion event.
    std::erase(currentVersion, '.');
    ByteBrewTracking::currentVersion = currentVersion;
    ByteBrewTracking::timeOpenGameToMap = engine::Time::time();
    ByteBrewTracking::isStartGame = true;
    const std::string& server = BundleLinks::Server();
    engine::RemoteValues::SetUrl(server.empty() ? "" : server + "/" + engine::RemoteValues::kFileName);
    engine::CustomEvents::Service().Initialize();
    // Awake has closed the gate, so this goes through SendAlways; Send would drop it.
    tracking::SendAlways("StartVersion_" + app, {});
    StartRoutine(WaitForService());
    if (!GameUtils::CheckHasInternet()) {
        UseLocalVersionFile();
        return;
    }
    StartRoutine(GetRemoteConfig());
}

engine::Routine ByteBrewRemoteConfig::WaitForService() {
    co_await engine::WaitUntil([] { return engine::CustomEvents::Service().IsInitialized(); });
    // The flag must be set before SendFirstOpen, which marks the install as reported even when
    // Send drops the event.
    ByteBrewTracking::serviceStarted = true;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    ByteBrewTracking::SendFirstOpen(scene ? scene->name() : std::string());
}

engine::Routine ByteBrewRemoteConfig::GetRemoteConfig() {
    timeOutCounter = 0;
    // The counter starts ahead of the wait below, so a service that never initializes still ends
    // in a download.
    InvokeRepeating(
        kCounter, [this] { CountTimeOut(); }, 1.f, 1.f);
    co_await engine::WaitUntil([] { return engine::CustomEvents::Service().IsInitialized(); });
    // The connection may have gone during the wait. The counter is cancelled so that it cannot
    // start a download after the local file was chosen.
    if (!GameUtils::CheckHasInternet()) {
        CancelInvoke(kCounter);
        UseLocalVersionFile();
        co_return;
    }
    tracking::SendAlways("StartGetRemoteConfig", {});
    // The callback may run after this component is gone, so it holds a handle and checks it
    // instead of capturing this.
    engine::Handle<ByteBrewRemoteConfig> self(this);
    engine::CustomEvents::Service().RemoteConfigsUpdated([self] {
        if (ByteBrewRemoteConfig* config = self.Get()) config->OnRemoteConfigUpdated();
    });
}

void ByteBrewRemoteConfig::CountTimeOut() {
    // Ticks 1 to 9 return here; the tenth, about ten seconds after the counter began, stops the
    // counter and starts the download.
    if (++timeOutCounter < kTimeOutSeconds) return;
    CancelInvoke(kCounter);
    StartDownFileVersion();
}

void ByteBrewRemoteConfig::OnRemoteConfigUpdated() {
    std::map<std::string, std::string> values;
    const engine::CustomEventService& service = engine::CustomEvents::Service();
    for (const std::string& key : {"StateABTest" + currentVersion, "DB_URL_" + currentVersion,
                                   "FileConfig_" + currentVersion, "VersionDB" + currentVersion})
        if (auto value = service.RetrieveRemoteConfigValue(key)) values[key] = *value;
    OnRemoteConfig(values);
}

void ByteBrewRemoteConfig::OnRemoteConfig(const std::map<std::string, std::string>& values) {
    CancelInvoke(kCounter);
    const std::string storedVersion = "VersionDBRemote" + currentVersion;
    try {
        GameSetting::AB_Test = Value(values, "StateABTest" + currentVersion, "OFF");
        if (GameSetting::AB_Test == "ON") {
            const std::string database = Value(values, "DB_URL_" + currentVersion, "");
            ByteBrewTracking::TypeUser = database.empty() ? "Normal" : "ABTest";
            // An empty address leaves the current database URL in place, and the user counts as
            // "Normal".
            if (!database.empty()) DownloadHandle::Url_Database = database;
            DownloadHandle::Url_FileConfig =
                Value(values, "FileConfig_" + currentVersion, DownloadHandle::Url_FileConfig);
            GameSetting::versionDB = Value(values, "VersionDB" + currentVersion, "");
        } else {
            // Without the exact text "ON", the addresses stay as they are and the database version
            // comes from the one stored for this app version.
            GameSetting::versionDB = engine::Prefs::GetString(storedVersion);
        }
        StartDownFileVersion();
        tracking::SendAlways("RemoteConfigComplete", {{"DeviceName", engine::Device::DeviceName()},
                                                      {"DeviceID", engine::Device::DeviceId()},
                                                      {"URL", DownloadHandle::Url_Database}});
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("analytics", "remote configuration not applied: {}", e.what());
        // A failure still has to start the download, with the stored version, or start-up would be
        // left waiting: the counter is already cancelled.
        GameSetting::versionDB = engine::Prefs::GetString(storedVersion);
        StartDownFileVersion();
    }
    ByteBrewTracking::CustomEventTracking("EndGetRemoteConfig", {});
}

}  // namespace game
