#include "game/services/ByteBrewRemoteConfig.h"

#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DataController.h"

namespace game {
namespace {

constexpr const char* kCounter = "CountTimeOut";

std::string Value(const std::map<std::string, std::string>& values, const std::string& key, std::string fallback) {
    auto it = values.find(key);
    return it == values.end() ? std::move(fallback) : it->second;
}

}  // namespace

void ByteBrewRemoteConfig::Start() {
    currentVersion = engine::Device::AppVersion();
    std::erase(currentVersion, '.');
    if (!GameUtils::CheckHasInternet()) {
        if (DataController* first = DataController::Instance()) first->SetVersionInfo(true);
        return;
    }
    InvokeRepeating(kCounter, [this] { CountTimeOut(); }, 1.f, 1.f);
    // The service is ready at once here; its configuration callback is OnRemoteConfig.
    ByteBrewTracking::CustomEventTracking("StartGetRemoteConfig", {});
}

void ByteBrewRemoteConfig::CountTimeOut() {
    if (++timeOutCounter < kTimeOutSeconds) return;
    CancelInvoke(kCounter);
    if (DataController* first = DataController::Instance()) first->StartDownFileVersion();
}

void ByteBrewRemoteConfig::OnRemoteConfig(const std::map<std::string, std::string>& values) {
    CancelInvoke(kCounter);
    GameSetting::AB_Test = Value(values, "StateABTest" + currentVersion, "OFF");
    if (GameSetting::AB_Test == "ON") {
        DownloadHandle::Url_Database = Value(values, "DB_URL_" + currentVersion, DownloadHandle::Url_Database);
        DownloadHandle::Url_FileConfig = Value(values, "FileConfig_" + currentVersion, DownloadHandle::Url_FileConfig);
        GameSetting::versionDB = Value(values, "VersionDB" + currentVersion, "");
    } else {
        GameSetting::versionDB = engine::Prefs::GetString("VersionDBRemote" + currentVersion);
    }
    if (DataController* first = DataController::Instance()) first->StartDownFileVersion();
    ByteBrewTracking::CustomEventTracking("EndGetRemoteConfig", {});
}

}  // namespace game
