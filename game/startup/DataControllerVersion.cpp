// The version file and the database of the first scene: reading and applying the file, the database
// decision and the checked unpacking of a downloaded database.
#include <charconv>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/OffThread.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Zip.h"
#include "game/core/ConnectDB.h"
#include "game/core/EncryptUtils.h"
#include "game/core/GameConstan.h"
#include "game/core/GameSetting.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIConstants.h"
#include "game/startup/DataController.h"

namespace game {
namespace {

constexpr const char* kCategory = "Startup";

std::string AppVersion() { return engine::Device::AppVersion(); }
std::string AppVersionNoDots() {
    std::string v = AppVersion();
    std::erase(v, '.');
    return v;
}
// Both keys carry the app version, so an updated app finds no stored database version and
// NeedsDatabase asks for a new download. For app 2.4.0 they are VersionDB2.4.0 and
// VersionDBRemote240.
std::string KeyVersionDB() { return "VersionDB" + AppVersion(); }
std::string KeyVersionDBRemote() { return "VersionDBRemote" + AppVersionNoDots(); }

// One integer setting: its name in the file, the value used when the file lacks it, and where the
// value goes. A null target sends the value to GameSetting::Open_Avatar in SetData, so only that
// one row may have it.
struct IntKey {
    const char* key;
    int fallback;
    int* target;
};

// The integer switches in the order the file applies them ("Open_Avatar" is kept in a preference and
// "DEFAULT_TIME_SCHEDULE" belongs to the sync push, so both are applied on their own).
const std::vector<IntKey>& IntKeys() {
    static const std::vector<IntKey> keys = {
        {"ControlThanksfor", 0, &GameSetting::ControlThanksfor},
        {"piggyRemote", 0, &GameSetting::piggyRemote},
        {"Open_ASMR", 0, &GameSetting::Open_ASMR},
        {"LevelUnlock_ASMR", 0, &GameSetting::LevelUnlock_ASMR},
        {"Open_Avatar", 0, nullptr},
        {"Open_Social", 1, &GameSetting::Open_Social},
        {"LevelUnlock_Social", 26, &GameSetting::LevelUnlock_Social},
        {"Open_SSP", 1, &GameSetting::Open_SSP},
        {"LevelUnlock_SSP", 13, &GameSetting::LevelUnlock_SSP},
        {"Open_IAP_EventRace", 1, &GameSetting::Open_IAP_EventRace},
        {"DEFAULT_TIME_SCHEDULE", 5, &APIConstants::DEFAULT_TIME_SCHEDULE},
        {"Time_Open_Welcomeback", 432000, &GameSetting::TimeWelcomeBack},
        {"Open_IAP_StarterPack", 0, &GameSetting::Open_IAP_StarterPack},
        {"Open_Ads_AutoShow_MySyster", 0, &GameSetting::Open_Ads_AutoShow_MySyster},
        {"OPEN_EVENT_Endless", 0, &GameSetting::OPEN_EVENT_Endless},
        {"Open_event_Racing", 0, &GameSetting::Open_event_Racing},
        {"OPEN_EVENT_PHAMARCY", 0, &GameSetting::OPEN_EVENT_PHAMARCY},
        {"TimeDelayShowHandAnim", 5, &GameSetting::TimeDelayShowHandAnim},
        {"Open_Event_Happines", 0, &GameSetting::Open_Event_Happines},
        {"LevelUnlock_Event_Happines", 1, &GameSetting::LevelUnlock_Event_Happines},
        {"Open_Holiday", 0, &GameSetting::Open_Holiday},
    };
    return keys;
}

bool ParseInt(std::string_view text, int& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts neither a leading plus nor leading blanks, which is why both are
    // stripped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Comparing end with the end of the text refuses leftovers: " 26 " and "+5" pass, while
    // "26px", "1.0", "true", an empty text and a number too large for int all fail.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string Text(const std::map<std::string, std::string>& values, const char* key,
                 const std::string& fallback) {
    auto it = values.find(key);
    // The fallback stands in only for an absent key; a key that is present with an empty text
    // keeps that empty text.
    return it == values.end() ? fallback : it->second;
}

// Every table of an unpacked database must read in the current data mode before it replaces the last.
std::string CheckTables(const std::string& folder, bool live) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int tables = 0;
    // The error_code forms end the walk on a folder error instead of throwing, and the check after
    // the loop reports it. An empty return value means that every table passed.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Files of other types are passed over, neither read nor counted.
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        auto text = engine::Files::ReadText(it->path().string());
        if (!text) return "cannot read " + it->path().filename().string();
        try {
            // In live mode a table is stored encrypted, so it is decrypted before parsing; a
            // failure in either step is reported with the table's name.
            const std::string plain = live ? EncryptUtils::DecryptStringDefault(*text) : *text;
            if (engine::Json::parse(plain).is_discarded()) return "table " + it->path().stem().string();
        } catch (const std::exception& e) {
            return "table " + it->path().stem().string() + ": " + e.what();
        }
        ++tables;
    }
    if (ec) return ec.message();
    // An archive without a single .json file is refused too, since moving it into place would
    // replace the working tables with nothing.
    return tables ? "" : "no table in the archive";
}

// Why an unpacked database holds more than its one table folder, or empty. Anything beside it would land
// among the save's own files.
std::string OnlyTableFolder(const std::string& staging) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool tables = false;
    for (const auto& entry : fs::directory_iterator(staging, ec)) {
        if (entry.path().filename() == ConnectDB::kDatabaseFolder && entry.is_directory()) {
            tables = true;
            continue;
        }
        // The first stray entry refuses the whole archive; nothing is filtered out or skipped.
        return "entry outside " + std::string(ConnectDB::kDatabaseFolder) +
               "/: " + entry.path().filename().string();
    }
    // If the folder cannot be opened the iterator starts at its end, so the loop does not run and
    // the reason comes from here.
    if (ec) return ec.message();
    return tables ? "" : "no " + std::string(ConnectDB::kDatabaseFolder) + "/ folder in the archive";
}

// Moves every entry of `from` into `to`, replacing what has the same name.
bool MoveInto(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = fs::path(to) / entry.path().filename();
        // A rename cannot replace a folder that still has files in it, so the old one is removed
        // first.
        fs::remove_all(target, ec);
        // Staging lies inside the persistent folder, so this renames whole folders and does not
        // copy every file.
        fs::rename(entry.path(), target, ec);
        if (ec) return false;
    }
    return !ec;
}

}  // namespace

std::map<std::string, std::string> DataController::ParseFlat(const std::string& text) {
    std::map<std::string, std::string> values;
    try {
        const engine::Json json = engine::Json::parse(text);
        // Broken text, an array and an empty object all give an empty map, which callers treat as
        // no usable file.
        if (!json.is_object()) return {};
        // dump() would keep the quotes around a string, so strings are taken by value: "ON" stays
        // ON, and the number 26 becomes the text 26 that ParseInt expects.
        for (const auto& [key, value] : json.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    } catch (const std::exception&) {
        return {};
    }
    return values;
}

bool DataController::SetData(const std::map<std::string, std::string>& values) {
    // Every number is read first, so a file with an unreadable one changes nothing at all.
    std::vector<int> numbers;
    for (const IntKey& k : IntKeys()) {
        // An absent key resets the setting to its row's fallback and does not keep the current
        // value: a file without Open_Social sets it to 1 even if it was 0 before.
        int n = k.fallback;
        if (auto it = values.find(k.key); it != values.end() && !ParseInt(it->second, n)) {
            ENGINE_LOG_WARNING(kCategory, "version file refused: \"{}\" is not a whole number (\"{}\")",
                               k.key, it->second);
            return false;
        }
        numbers.push_back(n);
    }
    float timeLoop = 6.0f;
    if (auto it = values.find("TimeLoop_AnimButton_Map"); it != values.end()) {
        try {
            timeLoop = GameConstan::ConvertStringToFloat(it->second);
        } catch (const std::exception&) {
            ENGINE_LOG_WARNING(kCategory,
                               "version file refused: \"TimeLoop_AnimButton_Map\" is not a number (\"{}\")",
                               it->second);
            return false;
        }
    }
    GameSetting::strVersion = Text(values, "Version", "2.4.0");
    GameSetting::strForce = Text(values, "ForceUpdate", "NO");
    GameSetting::strState = Text(values, "State", "OFF");
    // numbers[i] belongs to row i, so both loops must walk the same list in the same order.
    for (std::size_t i = 0; i < IntKeys().size(); ++i) {
        if (int* target = IntKeys()[i].target)
            *target = numbers[i];
        else
            GameSetting::Open_Avatar(numbers[i]);
    }
    // Without "db" the stored version is used, so the comparison with that stored value in
    // NeedsDatabase finds no difference.
    strDBVersion = Text(values, "db", engine::Prefs::GetString(KeyVersionDB()));
    GameConstan::MailSupport(Text(values, "mailsupport", GameConstan::MailSupport()));
    GameSetting::TimeLoop_AnimButton_Map = timeLoop;
    return true;
}

void DataController::SetVersionInfo(bool isLocal) {
    if (isLocal) {
        std::optional<std::string> text;
        const std::string cached = PersistentFile(kFileVersion);
        // The cached file counts only while the stored app version matches the running one.
        // IEApplyDatabase writes that key after accepting a database, so after an app update the
        // built-in file is used until a new database has been applied.
        if (engine::Files::Exists(cached) &&
            engine::Prefs::GetString(ConnectDB::kVersionAppKey) == AppVersion())
            text = engine::Files::ReadText(cached);
        else
            text = engine::Resources::LoadText(kBuiltInVersion);
        // An empty or refused file changes no setting, and start-up still goes on. This branch
        // does not consult NeedsDatabase, so it starts no database download.
        if (const auto values = ParseFlat(text.value_or("")); !values.empty()) SetData(values);
        CheckNextScene();
        return;
    }
    // The download lands beside the cache and replaces it only once it has been applied.
    const std::string downloaded = PersistentFile(std::string(kFileVersion) + ".download");
    const auto values = ParseFlat(engine::Files::ReadText(downloaded).value_or(""));
    const bool applied = !values.empty() && SetData(values);
    if (applied) {
        std::error_code ec;
        // A failed rename is not treated as an error: the values already apply to this run, and
        // only the cache stays as it was.
        std::filesystem::rename(downloaded, PersistentFile(kFileVersion), ec);
    } else {
        engine::Files::Delete(downloaded);
    }
    // The check must follow SetData, which sets the strDBVersion it compares.
    if (applied && NeedsDatabase())
        StartDownDatabase();
    else
        CheckNextScene();
}

bool DataController::NeedsDatabase() const {
    // The key is written only once a downloaded database has been accepted, so its absence means
    // that none has been so far.
    if (!engine::Prefs::HasKey(ConnectDB::kVersionAppKey)) return true;
    if (engine::Prefs::GetString(ConnectDB::kVersionAppKey) != AppVersion()) return true;
    // With app 2.4.0, a stored VersionDB2.4.0 of "7" and a file that says "8", the texts differ
    // and a download is needed. The test is for inequality, so a lower number also triggers one.
    if (!engine::Prefs::HasKey(KeyVersionDB()) || strDBVersion != engine::Prefs::GetString(KeyVersionDB()))
        return true;
    // versionDB is a second, separate version to match; while it is empty it has no say.
    return !GameSetting::versionDB.empty() &&
           GameSetting::versionDB != engine::Prefs::GetString(KeyVersionDBRemote());
}

void DataController::StartDownDatabase() {
    if (isStartDownDatabase) return;
    isStartDownDatabase = true;
    IndexDownload = 2;
    // Without an address the tables already present are used.
    if (Url_Database.empty())
        CheckNextScene();
    else
        DownloadFile(Url_Database, kFileDatabase, nullptr, nullptr, nullptr, false, 30, false);
    ByteBrewTracking::CustomEventTracking("StartDownloadDatabase", {});
}

// A database replaces the last one only when the archive unpacked whole and every table in it reads;
// otherwise the previous tables stay, and so do the version keys, so the next launch tries again. The
// files are handled on a worker thread while the loading screen goes on; the keys are written here.
engine::Routine DataController::IEApplyDatabase() {
    const std::string persistent = engine::Files::PersistentDataPath();
    const bool live = GameSetting::_stateDatabase == STATEDATABASE::LIVE;
    // The lambda takes copies of the paths and the data mode and does not capture the controller,
    // so the worker depends on nothing that can change on the main thread.
    engine::OffThread<std::string> apply([persistent, archive = PersistentFile(kFileDatabase), live] {
        const std::string staging = engine::Files::Combine(persistent, "Database.unpacking");
        // An interrupted run can leave this folder behind, and its old entries would mix with the
        // new archive's.
        engine::Files::Delete(staging);
        const engine::ZipResult unpacked = engine::ExtractZip(archive, staging);
        // The reason stays empty while all goes well, and each later step runs only if it is still
        // empty. The move therefore comes last, after both checks have passed.
        std::string why = unpacked.ok ? OnlyTableFolder(staging) : unpacked.error;
        if (why.empty()) why = CheckTables(staging, live);
        if (why.empty() && !MoveInto(staging, persistent)) why = "cannot move the tables into place";
        engine::Files::Delete(staging);
        return why;
    });
    // Looks once in a while whether the worker is done, so get() is not called early and does not
    // hold up the loading screen.
    co_await engine::WaitUntil([&apply] { return apply.ready(); });
    const std::string why = apply.get();
    if (!why.empty()) {
        ENGINE_LOG_WARNING(kCategory, "downloaded database refused, keeping the previous one: {}", why);
        co_return;
    }
    // These are the values NeedsDatabase compares. After db "8" is applied under app 2.4.0, the
    // next launch with the same file finds both equal and skips the download, unless versionDB
    // differs.
    engine::Prefs::SetString(ConnectDB::kVersionAppKey, AppVersion());
    engine::Prefs::SetString(KeyVersionDB(), strDBVersion);
    // An empty versionDB is not stored, in step with NeedsDatabase, which ignores it when empty.
    if (!GameSetting::versionDB.empty())
        engine::Prefs::SetString(KeyVersionDBRemote(), GameSetting::versionDB);
    engine::Prefs::SetString("dataName" + AppVersion(), GameConstan::dataName);
    ByteBrewTracking::CustomEventTracking("DownloadDBComplete", {});
}

}  // namespace game
