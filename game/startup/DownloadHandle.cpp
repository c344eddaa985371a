#include "game/startup/DownloadHandle.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

std::string DownloadHandle::PersistentFile(const std::string& pathName) {
    return engine::Files::Combine(engine::Files::PersistentDataPath(), pathName);
}

void DownloadHandle::DownloadFile(const std::string& Url, const std::string& pathName,
                                  engine::Text* txtProgress, engine::Image* imgProgress,
                                  engine::Slider* progressBarPro, bool, int timeout, bool) {
    isError = false;
    isDownloadComplete = false;
    isStartDownload = true;
    // One transfer at a time: a second request while one runs is dropped, callbacks and all.
    if (CorotineDownload && IsRoutineRunning(CorotineDownload)) return;
    CorotineDownload =
        StartRoutine(IEDownload(Url, pathName, txtProgress, imgProgress, progressBarPro, timeout));
}

engine::Routine DownloadHandle::IEDownload(std::string url, std::string pathName,
                                           engine::Handle<engine::Text> txt,
                                           engine::Handle<engine::Image> img,
                                           engine::Handle<engine::Slider> bar, int timeout) {
    UrlDown = url;
    struct Outcome {
        bool done = false;
        engine::HttpResponse response;
    };
    auto outcome = std::make_shared<Outcome>();
    engine::HttpOptions options;
    options.timeoutSeconds = static_cast<float>(timeout);
    uwr = engine::Http::Download(
        url, PersistentFile(pathName),
        [outcome](const engine::HttpResponse& r) {
            outcome->response = r;
            outcome->done = true;
        },
        this, options);
    while (!outcome->done) {
        OnProgress(uwr.progress(), txt.Get(), img.Get(), bar.Get());
        co_await engine::NextFrame();
    }
    if (outcome->response.ok()) {
        isStartDownload = false;
        isDownloadComplete = true;
        OnSavedToDisk();
    } else {
        ENGINE_LOG_INFO("Download", "{} not downloaded: {}", url, outcome->response.error);
        OnDownloadError();
    }
}

void DownloadHandle::OnDownloadError() {
    if (isError) return;
    CorotineDownload = {};
    isError = true;
}

void DownloadHandle::OnSavedToDisk() { CorotineDownload = {}; }

void DownloadHandle::OnProgress(float progress, engine::Text* txtProgress, engine::Image* imgProgress,
                                engine::Slider* progressBarPro) {
    if (!txtProgress) return;
    percentage = progress * 100;
    txtProgress->SetText(std::to_string(static_cast<int>(percentage)) + "%");
    if (imgProgress) imgProgress->SetFillAmount(progress);
    if (progressBarPro) progressBarPro->SetValue(progress);
}

}  // namespace game
