/*
 * Drives two downloads in a row through one inherited download handle: first the seasonal
 * configuration, then, if needed, the art bundle it names. IndexDownload says which one is
 * running, 1 or 2, and OnSavedToDisk and OnDownloadError branch on it, so it is set before each
 * DownloadFile. A saved configuration is parsed, applied to GameSetting and checked by
 * NeedsBundle; a saved bundle is unpacked off the main thread, recorded in Prefs and loaded.
 */
#include "game/upgrade/DownloadDecor.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OffThread.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/BundleFolder.h"
#include "game/core/GameSetting.h"
#include "game/startup/BundleArchive.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataController.h"
#include "game/startup/DownloadBundle.h"

namespace game {
namespace {

constexpr const char* kCategory = "Decoration";

// Accepts only text that is a whole int from first to last character: "12" and "-3" pass, while
// "", " 12", "+12", "12a" and numbers too large for an int are refused.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Returns the live downloader if there is one, so calling it again from a later scene adds no
// second object.
DownloadDecor* DownloadDecor::Create() {
    if (DownloadDecor* existing = Instance()) return existing;
    auto* object = engine::GameObject::Create("DownloadDecor");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<DownloadDecor>();
}

void DownloadDecor::Awake() { instance_.Claim(this); }

void DownloadDecor::OnDestroy() {}

void DownloadDecor::OnEnable() { CheckDownloadJsonDecorEvent(); }

void DownloadDecor::CheckDownloadJsonDecorEvent() {
    const std::string url = DataController::ServerUrl(Url_FileConfigDecoUi);
    if (url.empty()) return;  // no content server: no seasonal art
    IndexDownload = 1;
    DownloadFile(url, kFileConfig, nullptr, nullptr, nullptr, false, 30, false);
}

bool DownloadDecor::ApplyConfig(const std::map<std::string, std::string>& values) {
    struct IntKey {
        const char* key;
        int* target;
    };
    const IntKey ints[] = {{"IDRemote", &GameSetting::IDRemote},
                           {"IDDecorUI", &GameSetting::IDDecorUI},
                           {"FlagDownload", &GameSetting::FlagDownload},
                           {"IDRemoteWeather", &GameSetting::IDRemoteWeather}};
    // The numbers are read here first and copied to GameSetting only after all four have passed,
    // so a bad one cannot leave a mixture of old and new settings. A key that is absent counts as
    // 0, not as an error; an absent IDRemote therefore switches the set off.
    int read[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        auto it = values.find(ints[i].key);
        if (it != values.end() && !ParseInt(it->second, read[i])) {
            ENGINE_LOG_WARNING(kCategory,
                               "seasonal configuration refused: \"{}\" is not a whole number (\"{}\")",
                               ints[i].key, it->second);
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) *ints[i].target = read[i];
    auto text = [&values](const char* key) {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    // An absent text key clears its setting rather than keeping the previous value.
    GameSetting::Url_DecorUI = text("Url_DecorUI");
    GameSetting::TimeStartUI = text("TimeStartUI");
    GameSetting::TimeEndUI = text("TimeEndUI");
    GameSetting::TimeStartWeather = text("TimeStartWeather");
    GameSetting::TimeEndWeather = text("TimeEndWeather");
    return true;
}

// Either id at 0 means no set. Otherwise the version recorded for this set is compared with the
// configured one: with IDDecorUI 3 and FlagDownload 2, a stored "Download_DecorUI3" of 1 asks for
// the bundle, and a stored 2 asks only if the file is missing.
bool DownloadDecor::NeedsBundle() {
    if (GameSetting::IDRemote == 0 || GameSetting::IDDecorUI == 0) return false;
    return engine::Prefs::GetInt(FlagKey(), 0) != GameSetting::FlagDownload ||
           !GameSetting::CheckHaveFile(BundleName());
}

void DownloadDecor::StartDownloadDecorUI() {
    if (DownloadDecor* loader = Instance()) loader->DownloadBundleNow();
}

// Starts the transfer without consulting NeedsBundle. The archive name must match the one
// UnpackBundle opens.
void DownloadDecor::DownloadBundleNow() {
    IndexDownload = 2;
    DownloadFile(BundleLinks::Resolve(GameSetting::Url_DecorUI), BundleName() + ".zip", nullptr, nullptr,
                 nullptr, false, 60, false);
}

void DownloadDecor::OnSavedToDisk() {
    DownloadHandle::OnSavedToDisk();
    if (IndexDownload == 1)
        OnConfigSaved();
    else if (IndexDownload == 2)
        OnBundleSaved();
}

void DownloadDecor::OnConfigSaved() {
    const auto text = engine::Files::ReadText(PersistentFile(kFileConfig));
    // An unreadable, empty or refused configuration leaves the settings as they were and starts no
    // bundle download.
    if (!text) return;
    const auto values = DataController::ParseFlat(*text);
    if (values.empty() || !ApplyConfig(values)) return;
    if (NeedsBundle()) DownloadBundleNow();
}

void DownloadDecor::OnBundleSaved() { StartRoutine(UnpackBundle()); }

// Unpacks on a worker thread while the frames go on; the rest runs here, on the main thread.
engine::Routine DownloadDecor::UnpackBundle() {
    // The paths are built here and captured by value, so the worker does not read GameSetting
    // while the main thread may change it.
    engine::OffThread<std::string> unpack(
        [zip = PersistentFile(BundleName() + ".zip"), folder = BundleFolder()] {
            return BundleArchive::Unpack(zip, folder);
        });
    co_await engine::WaitUntil([&unpack] { return unpack.ready(); });
    // An empty string means success; otherwise it holds the reason for the refusal.
    const std::string why = unpack.get();
    if (!why.empty()) {
        ENGINE_LOG_WARNING(kCategory, "{} refused: {}", BundleName(), why);
        downError = true;
        co_return;
    }
    downError = false;
    // Written only after a successful unpack, so a failed one does not record the new version as
    // present.
    engine::Prefs::SetInt(FlagKey(), GameSetting::FlagDownload);
    if (!GameSetting::assetBundleDecorUI)
        GameSetting::assetBundleDecorUI = DownloadBundle::LoadBundle(BundleName());
    // The data is read out of the bundle, so it comes second and is skipped when the bundle did
    // not load.
    if (!GameSetting::assetDataDecorUI && GameSetting::assetBundleDecorUI)
        GameSetting::assetDataDecorUI = AssetBundleData::LoadConfig(GameSetting::assetBundleDecorUI);
}

void DownloadDecor::OnDownloadError() {
    DownloadHandle::OnDownloadError();
    // Only a failed bundle sets the flag; a failed configuration download leaves it alone.
    if (IndexDownload == 2) downError = true;
}

}  // namespace game
