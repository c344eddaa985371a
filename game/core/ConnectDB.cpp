/*
 * Finds the text of a named configuration table and empties the shared tables. LoadFileJson picks
 * the route from GameSetting::_stateDatabase: LOCAL reads only the built-in copy, while DEV and
 * LIVE go through ReadSource, which weighs the unpacked version, the folders present and the
 * platform. LIVE then deciphers whatever ReadSource returned, the built-in copy included.
 */
#include "game/core/ConnectDB.h"

#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/EncryptUtils.h"
#include "game/core/GameSetting.h"

namespace game {
namespace {

// A function-local static is built on first use, so getter and setter share one value whatever the
// start-up order.
std::optional<std::string>& PlatformOverride() {
    static std::optional<std::string> platform;
    return platform;
}

// The downloaded database is trusted only for the app version that unpacked it.
bool DownloadedCopyCurrent() {
    return engine::Prefs::HasKey(ConnectDB::kVersionAppKey) &&
           engine::Prefs::GetString(ConnectDB::kVersionAppKey) == engine::Device::AppVersion();
}

}  // namespace

std::string ConnectDB::Platform() {
    return PlatformOverride() ? *PlatformOverride() : engine::Device::Platform();
}

// The override lasts until the next call; passing nullopt brings back the device's own platform.
void ConnectDB::SetPlatformOverride(std::optional<std::string> platform) {
    PlatformOverride() = std::move(platform);
}

bool ConnectDB::IsPhonePlatform() {
    const std::string platform = Platform();
    return platform == "Android" || platform == "iOS" || platform == "IPhonePlayer";
}

std::string ConnectDB::DEFAULT_ENCRYPTED_PASSWORD() { return EncryptUtils::DefaultPassword(); }

// The downloaded or streaming copy when one applies and exists, else the built-in copy.
std::string ConnectDB::ReadSource(std::string_view name) {
    const std::string file = std::string(name) + ".json";
    if (DownloadedCopyCurrent()) {
        const std::string database =
            engine::Files::Combine(engine::Files::PersistentDataPath(), kDatabaseFolder);
        std::string candidate;
        // The folder's presence alone settles the choice: if it exists but lacks this table, the
        // read drops to the built-in copy and skips the streaming one. A phone without the folder
        // leaves candidate empty and also ends at the built-in copy.
        if (engine::Files::DirectoryExists(database))
            candidate = engine::Files::Combine(database, file);
        else if (!IsPhonePlatform())
            candidate = engine::Files::Combine(engine::Files::StreamingAssetsPath(), file);
        if (!candidate.empty() && engine::Files::Exists(candidate)) {
            if (auto text = engine::Files::ReadText(candidate)) return *text;
            // A file that exists but cannot be read is an error, not a reason to fall back, so a
            // damaged copy does not pass unnoticed.
            throw TableLoadError(std::string(name), "cannot read " + candidate);
        }
    }
    const std::string resource = kBuiltInFolder + std::string(name);
    auto text = engine::Resources::LoadText(resource);
    if (!text) throw TableLoadError(std::string(name), "no built-in table \"" + resource + "\"");
    return *text;
}

std::string ConnectDB::LoadFileJson(std::string_view name) {
    switch (GameSetting::_stateDatabase) {
        case STATEDATABASE::LOCAL: {
            auto text = engine::Resources::LoadText(kBuiltInFolder + std::string(name));
            if (!text) throw TableLoadError(std::string(name), "no built-in table");
            return *text;
        }
        case STATEDATABASE::DEV:
            return ReadSource(name);
        case STATEDATABASE::LIVE:
            try {
                return EncryptUtils::DecryptStringDefault(ReadSource(name));
            } catch (const EncryptError& e) {
                // Rethrown under the table's name, so callers handle a decipher failure like any
                // other table failure.
                throw TableLoadError(std::string(name), e.what());
            }
    }
    return std::string();
}

// Optional tables go back to unloaded, which GetTableFashion reports as null; the others just
// become empty. Values already copied into GameSetting stay.
void ConnectDB::ResetTables() {
    dictUnlockMiniGame.Clear();
    dictStarDecor.Clear();
    dictBooster.Clear();
    dictDecorate.Clear();
    currentHos = 0;
    tblCountry.reset();
    dictFashionHair.reset();
    dictFashionBody.reset();
    dictFashionShoer.reset();
    dictFashionAccessory.reset();
    DataRewardFashion.reset();
    dictAdsInterRemote.reset();
    _adsWin.reset();
    _adsLose.reset();
    _adsPause.reset();
    adsInterEndLessMode.Clear();
    dictPriceIAP.Clear();
    tblType.reset();
    _tableCusOrder.Clear();
    _tableGameplay.Clear();
    TableinfoCus.Clear();
    loadSetFashion.Clear();
    _LoadClan.reset();
    _LoadName.Clear();
    dicAdsUpgrade.Clear();
}

}  // namespace game
