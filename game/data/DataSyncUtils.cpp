/*
 * Collects the writes and deletes of the stores in memory, grouped by category, and turns them
 * into the delta body for the server. AddChangedKey and AddDeletedKey first drop what IsIgnoredKey
 * covers, then keep a key on one side of its entry only, as changed or as deleted. ToJsonLite
 * reads the log without emptying it, so the log keeps growing until ClearSyncDatas is called. The
 * tables of ignored names are built at their first use and stay unchanged afterwards.
 */
#include "game/data/DataSyncUtils.h"

#include <algorithm>
#include <unordered_set>

#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"

namespace game {
namespace {

// One log for the whole program, built at the first call. ClearSyncDatas empties it in place, so a
// reference handed out by dictDataSync stays bound to the live log.
OrderedDict<DataSyncUtils::Entry>& Log() {
    static OrderedDict<DataSyncUtils::Entry> log;
    return log;
}

// The result is driven by `names`; `kInts` only decides the type. A key added to `kInts` alone
// would therefore not be ignored, and one added to `names` alone counts as a string.
std::vector<std::pair<std::string, DATA_TYPE>> MakeIgnoredKeys() {
    static const char* const kInts[] = {"GDPR",
                                        "session_count",
                                        "time_playing",
                                        "time_playingTemp",
                                        "LevelUnlock_Fashion",
                                        "Open_Fashion",
                                        "KeyTerm",
                                        "SyncUserId",
                                        "SyncLoginType",
                                        "SyncForceLastDeviceId",
                                        "SyncAllDatas",
                                        "fb_friends_count",
                                        "need_retry_push_profile_data",
                                        "CurrentLevel"};
    std::vector<std::string> names = {"GDPR",
                                      "CurrentVersionCode",
                                      "first_iap",
                                      "session_start",
                                      "session_count",
                                      "time_playing",
                                      "time_playingTemp",
                                      "CurrentDayActive",
                                      "CurrentVersion",
                                      "StartVersion",
                                      "OldVersion",
                                      "Rate",
                                      "DownloadFashion",
                                      "LevelUnlock_Fashion",
                                      "Open_Fashion",
                                      "Intro",
                                      "key_downloaded_i",
                                      "KeyTerm",
                                      "remote_api_config",
                                      "session_play",
                                      "country",
                                      "countryCode",
                                      "VersionApp",
                                      "first_open",
                                      "SyncUserId",
                                      "SyncUserName",
                                      "SyncLoginType",
                                      "SyncDeviceId",
                                      "SyncLastTime",
                                      "SyncForceLastDeviceId",
                                      "SyncAllDatas",
                                      "onesignal_token",
                                      "onesignal_user_id",
                                      "fb_friends_count",
                                      "SyncFullName",
                                      "player_referal_code",
                                      "invited_by_refcode",
                                      "DB_URL",
                                      "need_retry_push_profile_data",
                                      "CustomerNew",
                                      "CurrentLevel",
                                      "player_time_offset",
                                      "dl_quest",
                                      "dl_quest_i",
                                      "dl_quest_s",
                                      "evtpopup_data_i",
                                      "evtpopup_data_s",
                                      "evtpopup_data_f",
                                      "first_version"};
    // Numbered keys are spelled out one by one, SeasonPassDownload1 to 12 and DownloadBundleHos4
    // to 7, because the lookup compares whole names and knows no prefixes.
    for (int i = 1; i <= 12; ++i) names.push_back("SeasonPassDownload" + std::to_string(i));
    for (int h = 4; h <= 7; ++h) names.push_back("DownloadBundleHos" + std::to_string(h));

    std::vector<std::pair<std::string, DATA_TYPE>> keys;
    for (const auto& name : names) {
        // The std::string on the left makes this a comparison of text, not of pointers.
        bool isInt =
            std::any_of(std::begin(kInts), std::end(kInts), [&](const char* k) { return name == k; });
        keys.emplace_back(name, isInt ? DATA_TYPE::INT : DATA_TYPE::STRING);
    }
    return keys;
}

// Together with std::equal_to<> the `is_transparent` mark lets the set be searched by string_view,
// without building a std::string for each lookup.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Holds the names of dictIgnoredKey without their types. Each report to the log may search it
// twice, for the category and for the key, so a hash set replaces a walk through the list.
const std::unordered_set<std::string, Hash, std::equal_to<>>& IgnoredKeySet() {
    static const auto set = [] {
        std::unordered_set<std::string, Hash, std::equal_to<>> s;
        for (const auto& [key, type] : DataSyncUtils::dictIgnoredKey()) s.insert(key);
        return s;
    }();
    return set;
}

bool IsIgnoredCategory(std::string_view cateId) {
    const auto& cats = DataSyncUtils::dictIgnoredKeySync();
    return std::find(cats.begin(), cats.end(), cateId) != cats.end();
}

// The JSON object keeps insertion order, so the order of the two calls below is the order in the
// text. A part that was never created is left out, but one that has become empty is still written:
// changing "a" and then deleting it gives {"ch":{},"del":["a"]}.
engine::OrderedJson EntryToJson(const DataSyncUtils::Entry& entry) {
    engine::OrderedJson object = engine::OrderedJson::object();
    auto addCh = [&] {
        if (!entry.ch) return;
        engine::OrderedJson ch = engine::OrderedJson::object();
        for (const auto& [key, value] : *entry.ch) ch[key] = value;
        object["ch"] = std::move(ch);
    };
    auto addDel = [&] {
        if (entry.del) object["del"] = *entry.del;
    };
    // A category whose first report was a delete gets "del" in front of "ch".
    if (entry.delFirst) {
        addDel();
        addCh();
    } else {
        addCh();
        addDel();
    }
    return object;
}

}  // namespace

const std::vector<std::pair<std::string, DATA_TYPE>>& DataSyncUtils::dictIgnoredKey() {
    static const auto keys = MakeIgnoredKeys();
    return keys;
}

const std::vector<std::string>& DataSyncUtils::dictIgnoredKeySync() {
    static const std::vector<std::string> cats = {"daily_task_s", "daily_task_i", "daily_task_data",
                                                  "daily_task_f", "app_request_data"};
    return cats;
}

bool DataSyncUtils::IsDeviceLocalKey(std::string_view key) { return IgnoredKeySet().contains(key); }

bool DataSyncUtils::IsIgnoredKey(std::string_view cateId, std::string_view key) {
    // A device-local name is ignored both as a category and as a key inside any category, whereas
    // the names of dictIgnoredKeySync count as categories only.
    return IsDeviceLocalKey(cateId) || IsDeviceLocalKey(key) || IsIgnoredCategory(cateId);
}

void DataSyncUtils::AddChangedKey(std::string_view cateId, std::string_view k, engine::OrderedJson v) {
    // Has to come before the log is touched: the lookup below creates a missing entry, and an
    // ignored key would then make IsNeedSync true.
    if (IsIgnoredKey(cateId, k)) return;
    Entry& entry = Log()[cateId];
    if (!entry.ch) entry.ch.emplace();
    entry.ch->Set(k, std::move(v));
    // A key written again after a delete must leave the deleted list, or the body would set and
    // delete it at once.
    if (entry.del) {
        auto it = std::find(entry.del->begin(), entry.del->end(), k);
        if (it != entry.del->end()) entry.del->erase(it);
    }
}

void DataSyncUtils::AddDeletedKey(std::string_view cateId, std::string_view k) {
    if (IsIgnoredKey(cateId, k)) return;
    Entry& entry = Log()[cateId];
    if (!entry.del) {
        entry.del.emplace();
        // Decided once, when the deleted list is created. Changes made later add "ch" behind it
        // and do not alter the flag.
        if (!entry.ch) entry.delFirst = true;
    }
    // Deleting the same key twice lists it once, at its first position.
    if (std::find(entry.del->begin(), entry.del->end(), k) == entry.del->end()) entry.del->emplace_back(k);
    // The pending value is dropped, since the delete is now the latest state of the key.
    if (entry.ch) entry.ch->Erase(k);
}

// True as soon as a category has an entry, even if a delete has emptied its "ch".
bool DataSyncUtils::IsNeedSync() { return !Log().empty(); }

void DataSyncUtils::ClearSyncDatas() { Log().Clear(); }

const OrderedDict<DataSyncUtils::Entry>& DataSyncUtils::dictDataSync() { return Log(); }

// Each entry is dumped to text first and then stored as a string, so its quotes are escaped in the
// outer dump. A change of map_coin to 5 in world1_i gives
// {"world1_i":"{\"ch\":{\"map_coin\":5}}"}.
std::string DataSyncUtils::ToJsonLite() {
    try {
        engine::OrderedJson body = engine::OrderedJson::object();
        for (const auto& [category, entry] : Log()) {
            if (category.empty()) continue;
            body[category] = JsonText::Dump(EntryToJson(entry));
        }
        return JsonText::Dump(body);
    } catch (const std::exception& e) {
        // The log is left as it was, so the changes are still there for another attempt.
        DataUtils::LogException(e.what());
        return "";
    }
}

}  // namespace game
