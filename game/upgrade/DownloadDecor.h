#pragma once
// The seasonal decoration download: each time it is enabled it fetches the seasonal configuration,
// keeps its values in GameSetting and, when a set is switched on and its bundle is missing or of
// another version, downloads the set's bundle, unpacks it and loads it. A persistent component made by
// the first scene; transfers are polled once a frame.
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneInstance.h"
#include "game/startup/DownloadHandle.h"

namespace game {

class DownloadDecor final : public DownloadHandle {
public:
    static constexpr const char* kFileConfig = "DecorEventConfig";
    static constexpr const char* Url_FileConfigDecoUi =
        "/talmoredatabaselive/Hospital/QX1/Android/Decor_Config.json";

    const char* TypeName() const override { return "DownloadDecor"; }
    static DownloadDecor* Instance() { return instance_.Get(); }
    static DownloadDecor* Create();

    // The last bundle download failed; the next map arrival may try again.
    static inline bool downError = false;

    void CheckDownloadJsonDecorEvent();
    // Downloads the current set's bundle (through the live downloader; nothing without one).
    static void StartDownloadDecorUI();
    // Applies a configuration whole, or nothing: false (every value kept) when a number in it is not a
    // whole number.
    static bool ApplyConfig(const std::map<std::string, std::string>& values);
    // The set is on and its bundle of this version is not here yet.
    static bool NeedsBundle();
    static std::string BundleName() { return "decorui" + std::to_string(GameSetting::IDDecorUI); }
    static std::string FlagKey() { return "Download_DecorUI" + std::to_string(GameSetting::IDDecorUI); }

    void OnSavedToDisk() override;
    void OnDownloadError() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DownloadBundleNow();
    void OnConfigSaved();
    void OnBundleSaved();
    engine::Routine UnpackBundle();
    static inline SceneInstance<DownloadDecor> instance_;
};

}  // namespace game
