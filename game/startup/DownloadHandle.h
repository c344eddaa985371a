#pragma once
// Downloads one file at a time into the persistent folder and reports through overridable callbacks;
// the first scene's controller and the seasonal decoration downloader derive from it. The transfer is
// polled once a frame by a routine of this component, so it ends with the component.
#include <string>

#include "engine/core/Component.h"
#include "engine/net/Http.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class DownloadHandle : public engine::Component {
public:
    static inline std::string Url_Database;
    static inline std::string Url_FileConfig;

    static constexpr const char* Url_FileConfigLive = "/files/Corvenna/Android/Ver410/hospital.json";
    static constexpr const char* Url_DatabaseLive = "/files/Corvenna/Android/Ver410/Database.zip";
    static constexpr const char* Url_FileConfigDev = "/files/Corvenna/DBDev/Android/Ver410/hospital.json";
    static constexpr const char* Url_DatabaseDev = "/files/Corvenna/DBDev/Android/Ver410/Database.zip";
    static constexpr const char* Url_FileConfigGDPR = "/files/Corvenna/Android/ConfigGDPR.json?time=";
    static constexpr const char* Url_BannerUpdate = "/cw/Hospital/Android/Bundle/bg_content.png";

    int IndexDownload = 0;
    float percentage = 0;
    engine::RoutineId CorotineDownload;
    engine::HttpRequest uwr;
    bool isError = false;
    bool isStartDownload = false;
    bool isDownloadComplete = false;
    std::string UrlDown;

    // `isLoadNewMap` is accepted for the callers' sake and changes nothing. `dispose` drops the partial
    // file of a failed transfer (the HTTP layer never leaves one, so it changes nothing either).
    virtual void DownloadFile(const std::string& Url, const std::string& pathName, engine::Text* txtProgress,
                              engine::Image* imgProgress, engine::Slider* progressBarPro, bool isLoadNewMap,
                              int timeout, bool dispose);
    virtual void OnDownloadError();
    virtual void ResetProgress() { percentage = 0; }
    virtual void OnSavedToDisk();
    virtual void OnProgress(float progress, engine::Text* txtProgress, engine::Image* imgProgress,
                            engine::Slider* progressBarPro);

    // The file of `pathName` in the persistent folder.
    static std::string PersistentFile(const std::string& pathName);

private:
    engine::Routine IEDownload(std::string url, std::string pathName, engine::Handle<engine::Text> txt,
                               engine::Handle<engine::Image> img, engine::Handle<engine::Slider> bar,
                               int timeout);
};

}  // namespace game
