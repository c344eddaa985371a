#pragma once
// Controller of the first scene ("SceneDownload"): records the launch, fetches the consent file,
// waits for the remote configuration, applies the remote (or cached, or built-in) version file,
// downloads and unpacks the database when the app or database version changed, loads the start-up
// tables and hands over to the scene router for the menu scene. Without a server every download is
// skipped and the built-in data is used. A scene component; downloads are polled once a frame, the
// fake loading bar runs on game time.
//
// A start-up table that cannot be read stops here: the error (naming the table) is kept and shown on
// screen instead of running half-configured.
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/startup/DownloadHandle.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

class LoadingDontDestroy;

class DataController final : public DownloadHandle {
public:
    static constexpr const char* SCENE_DOWNLOAD = "SceneDownload";
    static constexpr const char* kFileVersion = "VersionDB";
    static constexpr const char* kFileGDPR = "GDPR";
    static constexpr const char* kFileDatabase = "Database.zip";
    static constexpr const char* kFileBanner = "bg_content";
    static constexpr const char* kBuiltInVersion = "hospital_config";
    static constexpr const char* kBuildInfo = "BuildInfo";

    const char* TypeName() const override { return "DataController"; }
    static DataController* Instance() { return instance_.Get(); }

    STATEDATABASE _stateDatabase = STATEDATABASE::DEV;
    engine::Handle<LoadingDontDestroy> _loadingController;
    int percentFake = 0;
    float speedLoadFake = 2;
    float fillAmountFake = 0;
    float timeNextScene = 0;
    bool isPauseLoadFake = false;
    float maxPercentDownload = 0.5f;
    bool isStartDownFileVersion = false;
    bool isStartDownDatabase = false;
    std::string strDBVersion;

    // Empty while start-up is healthy; else what stopped it (shown on screen and logged).
    const std::string& StartupError() const { return startupError_; }

    // Builds the scene: the persistent router and loading screen, this controller and its status label.
    static void BuildScene(engine::Scene& scene);
    // The configuration file server ("" without one: everything stays offline).
    static std::string ServerUrl(const std::string& path);

    void StartDownFileVersion();
    void SetVersionInfo(bool isLocal);
    // Applies a whole version file, or nothing: false (and every value kept) when a number in it cannot
    // be read.
    bool SetData(const std::map<std::string, std::string>& values);
    void StartDownDatabase();
    void CheckNextScene();
    void isStartDownUpdateSprite();
    void LoadSceneMenu();
    void SetGDPR();
    void LoadBuildCode();
    void InitLoadingFake();
    void StartLoading();
    void StartLoadingFake();
    void StartDownFileGDPR();
    void StartLoadMenu() { CheckNextScene(); }

    void OnDownloadError() override;
    void OnSavedToDisk() override;

    // A flat JSON object read as texts (numbers and booleans as their JSON text); empty when unreadable.
    static std::map<std::string, std::string> ParseFlat(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WriteLaunchKeys();
    bool NeedsDatabase() const;
    engine::Routine IEApplyDatabase();
    engine::Routine IEApplyAndGoOn();
    bool StartManagers();
    void ShowStatus();
    engine::Routine IELoadFake();
    engine::Routine IEDownloadGDPR();
    engine::Routine IEStartRemoteConfig();

    std::string startupError_;
    engine::Handle<engine::Text> status_;
    bool menuRequested_ = false;
    static inline SceneInstance<DataController> instance_;
};

}  // namespace game
