#pragma once
// The change log between the stores and the game server, and the sync bodies built from it and from
// the stores: per category (a store's storage key or a record store's key) the latest value of every
// written key ("ch") and the deleted keys ("del"). Device-local keys and a few categories are never
// logged. The log lives in memory only; the sync sender empties it after each push. Static; main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/core/Enums.h"
#include "game/data/OrderedDict.h"
#include "game/data/StorageData.h"

namespace game {

class DataManager;

class DataSyncUtils {
public:
    // One category of the log; "ch" and "del" exist once first needed, in the order they were made.
    struct Entry {
        std::optional<OrderedDict<engine::OrderedJson>> ch;
        std::optional<std::vector<std::string>> del;
        bool delFirst = false;
    };

    static const std::vector<std::pair<std::string, DATA_TYPE>>& dictIgnoredKey();
    static const std::vector<std::string>& dictIgnoredKeySync();
    static DataManager* dataManager();

    static void AddChangedKey(std::string_view cateId, std::string_view k, engine::OrderedJson v);
    static void AddDeletedKey(std::string_view cateId, std::string_view k);
    static bool IsIgnoredKey(std::string_view cateId, std::string_view key);
    static bool IsDeviceLocalKey(std::string_view key);
    static bool IsNeedSync();
    static void ClearSyncDatas();
    static const OrderedDict<Entry>& dictDataSync();

    // Delta body: {category: "<JSON text of its entry>"}; "" on error.
    static std::string ToJsonLite();
    // Full body: {category: {"ch": "<JSON text of the stored map>"}} over GetAllDatasCategory().
    static std::string ToJson();
    static std::vector<std::string> GetAllDatasCategory();

    // Applies a server snapshot (flat {entry name: text}). Every member is checked against its reader
    // first; one that fails is skipped (logged; this device keeps its value for that name) and the
    // rest applies. False, with nothing changed, when the snapshot is not an object or cannot be staged.
    static bool SaveData(const std::string& jsonData);
    // Finishes a snapshot whose storing was interrupted (the app was killed); DataManager calls it when
    // it wakes. False when none was pending.
    static bool ResumePendingSnapshot();
    static std::string PendingSnapshotPath();
    // Test hook standing in for a kill: called before each preference write of an apply with its
    // 1-based number; it may throw to stop the apply there. An empty function removes it.
    static void SetApplyWriteHook(std::function<void(int)> hook);
    static void DeleteAllKeyWithIgnore();
    static void ReloadGameDatas();

    // A record map of a snapshot member rewritten in the stored object form; nullopt on any error.
    static std::optional<std::string> GetAchievementNewDataJson(std::string_view key,
                                                                std::string_view rawJson);
    static std::optional<std::string> GetDecorateNewDataJson(std::string_view key, std::string_view rawJson);
    static std::optional<std::string> GetUpgradeNewDataJson(std::string_view key, std::string_view rawJson);

    static StorageData GetServerStorageData(const std::string& allDatas,
                                            const engine::OrderedJson* dataResponse);
    // The first field of a server save's summary outside what the game can hold (the level and
    // hospital by the hospital table, the amounts by a sane bound), or empty. Such a save takes no
    // part in the choice.
    static std::string OutOfRangeField(const StorageData& server);
    static StorageData GetLocalStorageData();

private:
    static void StoreSnapshot(const engine::OrderedJson& pending);
};

}  // namespace game
