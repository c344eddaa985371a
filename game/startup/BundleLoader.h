#pragma once
// What the four persistent bundle loaders share: a queue of downloads keyed by id in the order added,
// one download at a time, a chain of run actions that resumes the queue walk, the download of one
// archive into the persistent folder, its check and unpacking (on a worker thread, while the frames go
// on), and its version flag. Each loader
// class (`T`) has its own queue, current item and run action, kept for one run of the app (cleared
// by World::Reset). Frames drive it: the download is a routine on the loader's object, polled once per
// frame, so destroying the loader cancels its transfer. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OffThread.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "engine/net/HttpReply.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BundleFolder.h"
#include "game/core/GameUtils.h"
#include "game/core/SingletonPersistent.h"
#include "game/startup/BundleArchive.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DownLoadItem.h"

namespace game {

// Items by id, in the order they were first added; adding a queued id replaces its item in place.
class DownloadQueue {
public:
    void Add(const DownLoadItem& item) {
        for (DownLoadItem& queued : items_)
            if (queued.ID == item.ID) {
                queued = item;
                return;
            }
        items_.push_back(item);
    }
    void Remove(int id) {
        std::erase_if(items_, [id](const DownLoadItem& i) { return i.ID == id; });
    }
    bool ContainsKey(int id) const { return Find(id) != nullptr; }
    const DownLoadItem* Find(int id) const {
        for (const DownLoadItem& i : items_)
            if (i.ID == id) return &i;
        return nullptr;
    }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const DownLoadItem& front() const { return items_.front(); }
    void Clear() { items_.clear(); }
    const std::vector<DownLoadItem>& items() const { return items_; }

private:
    std::vector<DownLoadItem> items_;
};

template <class T>
class BundleLoader : public SingletonPersistent<T> {
public:
    using Action = std::function<void()>;

    static inline DownloadQueue dicNeedDown;
    static inline std::optional<DownLoadItem> itemDownloading;
    static inline Action actions;

    bool isError = false;
    engine::RoutineId CorotineDownloadCallback{};
    int indexDownload = 0;
    engine::HttpRequest uwr;
    float percentage = 0;

    // Starts the queue: the current run action is wrapped into a new one, which is invoked.
    void CanAutoDownloadBundle() {
        indexDownload = 0;
        actions = CanAutoDownloadBundle(actions);
        InvokeActions();
    }
    // Invokes the current run action on a copy, since the action replaces itself.
    static void InvokeActions() {
        if (!actions) return;
        Action run = actions;
        run();
    }
    // A run action that walks the queue and, once it is empty, passes on to `nextStep`.
    Action CanAutoDownloadBundle(Action nextStep) {
        engine::Handle<T> self(static_cast<T*>(this));
        return [self, nextStep] {
            T* loader = self.Get();
            if (!loader) return;
            loader->Walk(nextStep);
            actions = [self, nextStep] {
                if (T* l = self.Get()) l->Walk(nextStep);
            };
        };
    }

    void DownloadFileCallBack(const DownLoadItem& item, Action nextStep) {
        isError = false;
        CorotineDownloadCallback = this->StartRoutine(IEDownloadFileCallback(item, std::move(nextStep)));
    }

    // Shows a progress 0..1 on a text ("37%") and an image's fill.
    void OnProgress(float progress, engine::Text* txtProgress, engine::Image* imgProgress) {
        if (!txtProgress) return;
        percentage = progress * 100;
        txtProgress->SetText(std::to_string(static_cast<int>(percentage)) + "%");
        if (imgProgress) imgProgress->SetFillAmount(progress);
    }

    // Waits until there is a network, then resumes the queue.
    engine::Routine Reload() {
        co_await engine::WaitUntil([] { return GameUtils::CheckHasInternet(); });
        InvokeActions();
    }

    // The archive of an item in the persistent folder.
    static std::string ArchivePath(const DownLoadItem& item) {
        return engine::Files::Combine(engine::Files::PersistentDataPath(), item.Name + ".zip");
    }

protected:
    void Awake() override {
        SingletonPersistent<T>::Awake();
        static const bool hooked = [] {
            engine::World::hooks().reset.Connect([] {
                dicNeedDown.Clear();
                itemDownloading.reset();
                actions = nullptr;
            });
            return true;
        }();
        (void)hooked;
    }

    // The link of this attempt: Link1 unless the loader rotates over the mirrors.
    virtual std::string ChooseLink(const DownLoadItem& item) { return item.Link1; }
    // Each attempt takes the next of the three mirrors, starting over after the third.
    std::string NextMirror(const DownLoadItem& item) {
        indexDownload = indexDownload % 3 + 1;
        return indexDownload == 1 ? item.Link1 : indexDownload == 2 ? item.Link2 : item.Link3;
    }
    virtual float TimeOutSeconds(const DownLoadItem& item) const { return 60; }
    // Hooks of the download routine.
    virtual void OnRequestSent(const DownLoadItem&) {}
    virtual void OnRequestFrame(float progress) {}
    virtual void OnSucceeded(const DownLoadItem&) {}  // the loader's own part of the success step
    virtual void AfterContinue(const DownLoadItem&) {}
    virtual void OnDownloadError() = 0;

    // The success step once the archive was unpacked (`why` empty) or refused; false (nothing flagged,
    // the archive removed) when it was refused.
    bool OnSavedToDisk(const DownLoadItem& item, const std::string& why) {
        CorotineDownloadCallback = {};
        const std::string archive = ArchivePath(item);
        if (!why.empty()) {
            ENGINE_LOG_WARNING("Bundles", "{} refused: {}", item.Name, why);
            engine::Files::Delete(archive);
            return false;
        }
        engine::Prefs::SetString(item.PlayerPrefsKey, item.IDBundle);
        if (!item.UserKeyDownHos.empty()) engine::Prefs::SetInt(item.UserKeyDownHos, item.flagUser);
        dicNeedDown.Remove(item.ID);
        OnSucceeded(item);
        itemDownloading.reset();
        AfterSucceeded(item);
        return true;
    }
    virtual void AfterSucceeded(const DownLoadItem&) {}

private:
    void Walk(Action final) {
        if (dicNeedDown.empty()) {
            if (final) final();
            return;
        }
        // A download already running goes on; it continues the walk when it succeeds.
        if (itemDownloading && this->IsRoutineRunning(CorotineDownloadCallback)) return;
        const DownLoadItem item = dicNeedDown.front();
        itemDownloading = item;
        engine::Handle<T> self(static_cast<T*>(this));
        DownloadFileCallBack(item, [self, final] {
            if (T* loader = self.Get()) loader->Walk(final);
        });
    }

    engine::Routine IEDownloadFileCallback(DownLoadItem item, Action next) {
        const std::string url = BundleLinks::Resolve(ChooseLink(item));
        if (url.empty()) {
            OnRequestSent(item);
            ENGINE_LOG_WARNING("Bundles", "{} not downloaded: no link", item.Name);
            OnDownloadError();
            co_return;
        }
        engine::HttpOptions options;
        options.timeoutSeconds = TimeOutSeconds(item);
        options.maxBodyBytes = 512ull << 20;
        const engine::HttpReply reply = engine::HttpReply::Download(url, ArchivePath(item), this, options);
        uwr = reply.request();
        OnRequestSent(item);
        co_await reply.Wait([this](float progress) { OnRequestFrame(progress); });
        if (!reply.response().ok()) {
            ENGINE_LOG_WARNING("Bundles", "{} not downloaded: {}", item.Name, reply.response().error);
            OnDownloadError();
            co_return;
        }
        // A large bundle takes seconds to unpack: the frames go on meanwhile.
        engine::OffThread<std::string> unpack([archive = ArchivePath(item), folder = BundleFolder()] {
            return BundleArchive::Unpack(archive, folder);
        });
        co_await engine::WaitUntil([&unpack] { return unpack.ready(); });
        if (!OnSavedToDisk(item, unpack.get())) {
            OnDownloadError();
            co_return;
        }
        if (next) next();
        AfterContinue(item);
    }
};

}  // namespace game
