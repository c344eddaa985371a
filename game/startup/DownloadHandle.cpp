/*
 * Fetches one URL into a file of the persistent folder and draws its progress on optional widgets.
 * DownloadFile clears the result flags and starts IEDownload, which ends in OnSavedToDisk or
 * OnDownloadError. Both are called while that routine is still running, so their clearing of
 * CorotineDownload is what lets an override start the next transfer straight away.
 */
#include "game/startup/DownloadHandle.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/HttpReply.h"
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

// The strings are copies and the widgets are handles because the routine outlives the DownloadFile
// call; each handle is resolved anew for every progress report.
engine::Routine DownloadHandle::IEDownload(std::string url, std::string pathName,
                                           engine::Handle<engine::Text> txt,
                                           engine::Handle<engine::Image> img,
                                           engine::Handle<engine::Slider> bar, int timeout) {
    UrlDown = url;
    engine::HttpOptions options;
    options.timeoutSeconds = static_cast<float>(timeout);
    const engine::HttpReply reply = engine::HttpReply::Download(url, PersistentFile(pathName), this, options);
    uwr = reply.request();
    co_await reply.Wait([&](float progress) { OnProgress(progress, txt.Get(), img.Get(), bar.Get()); });
    if (reply.response().ok()) {
        isStartDownload = false;
        // The flags change before the callback, so an override of OnSavedToDisk already sees the
        // finished state.
        isDownloadComplete = true;
        OnSavedToDisk();
    } else {
        ENGINE_LOG_INFO("Download", "{} not downloaded: {}", url, reply.response().error);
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
    // The cast cuts off the fraction: progress 0.456 gives a percentage of 45.6 and the text
    // "45%", and 0.999 still reads "99%".
    txtProgress->SetText(std::to_string(static_cast<int>(percentage)) + "%");
    if (imgProgress) imgProgress->SetFillAmount(progress);
    if (progressBarPro) progressBarPro->SetValue(progress);
}

}  // namespace game
