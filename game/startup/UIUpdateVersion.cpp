/*
 * Fills the offer to update the app and carries its banner from server to screen. ShowInfo sets
 * the popup up from the forced-update flag, the saved banner and the translated text, while Start
 * wires the two buttons. DownloadFile is a separate path: it starts IEDownload, which saves to the
 * same file ShowInfo later reads through LoadSpriteFromCache. The download methods share
 * CorotineDownload, whose empty value means that no download is being tracked, and the status
 * flags.
 */
#include "game/startup/UIUpdateVersion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/net/HttpReply.h"
#include "engine/render/SpriteImages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/startup/DataController.h"
#include "game/startup/MenuController.h"

namespace game {
namespace {

// Gives an empty string for a term the tables lack, so the caller can test for it and pick a
// fallback.
std::string Term(const std::string& term) {
    return engine::LocalizationManager::HasTerm(term) ? engine::LocalizationManager::GetTranslation(term)
                                                      : "";
}

}  // namespace

void UIUpdateVersion::Start() {
    // The callbacks hold a handle and look the popup up on each click, so a click that arrives
    // after the popup is gone does nothing.
    engine::Handle<UIUpdateVersion> self(this);
    if (engine::Button* b = btnUpdate.Get())
        b->onClick.Connect([self] {
            if (UIUpdateVersion* popup = self.Get()) popup->OnClickUpdate();
        });
    if (engine::Button* b = btnUpdateLater.Get())
        b->onClick.Connect([self] {
            if (UIUpdateVersion* popup = self.Get()) popup->OnClickUpdateLater();
        });
}

void UIUpdateVersion::ShowInfo(const std::string& forceUpdate) {
    std::string upper = forceUpdate;
    // "yes" and "Yes" count as "YES" too. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "YES")
        if (engine::Button* later = btnUpdateLater.Get()) later->gameObject()->SetActive(false);
    // The banner's file name carries no version, so this key ties the stored picture to the
    // running one. A missing or unreadable file gives an empty sprite, and the image keeps what it
    // had.
    if (engine::Prefs::HasKey("DownLoadSprUpdate" + GameSetting::strVersion))
        if (engine::Image* image = imgContent.Get())
            if (engine::Sprite banner =
                    LoadSpriteFromCache(DownloadHandle::PersistentFile(DataController::kFileBanner)))
                image->SetSprite(banner);
    // Each platform has its own texts: version 1.2.0 reads "Announement/Content_1.2.0" on Android
    // and "AnnounementIOS/Content_1.2.0" on anything else. A missing or empty text falls back to
    // the shared default.
    const std::string area =
        engine::Device::Platform() == "Android" ? "Announement/Content_" : "AnnounementIOS/Content_";
    std::string content = Term(area + GameSetting::strVersion);
    if (content.empty()) content = engine::LocalizationManager::GetTranslation("Announement/Content_Defauft");
    if (engine::Text* text = txtContent.Get()) text->SetText(content);
}

void UIUpdateVersion::OnClickUpdate() {
    ClickSound();
    GameSetting::OpenUrlWithIntent(StorePageUrl);
}

void UIUpdateVersion::OnClickUpdateLater() {
    ClickSound();
    // The popup is only hidden, not destroyed, before the menu resumes its start sequence.
    gameObject()->SetActive(false);
    if (MenuController* menu = MenuController::Instance()) menu->StartGameAfterPrivacy();
}

engine::Sprite UIUpdateVersion::CreateSpriteFromBytes(const std::vector<std::uint8_t>& bytes) {
    // Every call takes a new number, so a later picture never replaces one that a sprite still
    // names.
    static int serial = 0;
    const std::string name = "#bg_content" + std::to_string(++serial);
    if (!engine::SpriteImages::AddFromBytes(name, bytes)) return {};
    return engine::Sprite::Named(name);
}

std::vector<std::uint8_t> UIUpdateVersion::LoadCache(const std::string& savePath) {
    // A failed read and an empty file look the same to the caller: no bytes.
    return engine::Files::ReadBytes(savePath).value_or(std::vector<std::uint8_t>{});
}

engine::Sprite UIUpdateVersion::LoadSpriteFromCache(const std::string& assetPath) {
    if (!engine::Files::Exists(assetPath)) return {};
    return CreateSpriteFromBytes(LoadCache(assetPath));
}

void UIUpdateVersion::DownloadFile() {
    isError = false;
    isDownloadComplete = false;
    isStartDownload = true;
    // A second call during a download resets the flags but starts no second write to the same
    // file.
    if (CorotineDownload && IsRoutineRunning(CorotineDownload)) return;
    CorotineDownload = StartRoutine(IEDownload());
}

engine::Routine UIUpdateVersion::IEDownload() {
    Url = DataController::ServerUrl(DownloadHandle::Url_BannerUpdate);
    pathName = DataController::kFileBanner;
    engine::HttpOptions options;
    options.timeoutSeconds = 30;
    const engine::HttpReply reply =
        engine::HttpReply::Download(Url, DownloadHandle::PersistentFile(pathName), this, options);
    // Kept before the wait so that the request can be followed while it runs.
    uwr = reply.request();
    co_await reply.Wait();
    // Only a good reply reaches the lines below, so isDownloadComplete implies a successful
    // download.
    if (!reply.response().ok()) co_return;
    CorotineDownload = {};
    isStartDownload = false;
    isDownloadComplete = true;
}

void UIUpdateVersion::OnDownloadError() {
    // Acts once per attempt; DownloadFile clears isError for the next one.
    if (isError) return;
    CorotineDownload = {};
    isError = true;
}

void UIUpdateVersion::OnSavedToDisk() { CorotineDownload = {}; }

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UIUpdateVersion>("UIUpdateVersion")
        .Field("btnUpdate", &UIUpdateVersion::btnUpdate)
        .Field("btnUpdateLater", &UIUpdateVersion::btnUpdateLater)
        .Field("txtContent", &UIUpdateVersion::txtContent)
        .Field("imgContent", &UIUpdateVersion::imgContent);
    return true;
}();
}  // namespace

}  // namespace game
