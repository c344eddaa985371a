/*
 * Passes single values to the preference store, writes the error lines of the save layer and
 * reports store changes to the sync log. The plain setters do not touch the log, and the Sync
 * methods only log: they do not store the value, which stays the caller's part.
 */
#include "game/data/DataUtils.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/TypeNames.h"
#include "game/data/DataManagerBase.h"
#include "game/data/DataSyncUtils.h"

namespace game {
namespace {

constexpr std::string_view kLogCategory = "data";

}  // namespace

std::string DataUtils::GetString(const std::string& k, const std::string& v) {
    return engine::Prefs::GetString(k, v);
}
int DataUtils::GetInt(const std::string& k, int v) { return engine::Prefs::GetInt(k, v); }
float DataUtils::GetFloat(const std::string& k, float v) { return engine::Prefs::GetFloat(k, v); }
void DataUtils::SetString(const std::string& k, const std::string& v) { engine::Prefs::SetString(k, v); }
void DataUtils::SetInt(const std::string& k, int v) { engine::Prefs::SetInt(k, v); }
void DataUtils::SetFloat(const std::string& k, float v) { engine::Prefs::SetFloat(k, v); }
bool DataUtils::HasKey(const std::string& k) { return engine::Prefs::HasKey(k); }

void DataUtils::DeleteKey(const std::string& k) {
    // Unlike the setters above, which do not call Save themselves, a delete is written out
    // straight away.
    engine::Prefs::DeleteKey(k);
    engine::Prefs::Save();
}

void DataUtils::DeleteAll() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
}

void DataUtils::LogException(std::string_view msg) { engine::Log::Error(kLogCategory, msg); }

void DataUtils::LogException(const DataManagerBase& data, std::string_view msg) {
    // typeid on a reference to a polymorphic class gives the type of the actual object, so the
    // line names the derived store and not DataManagerBase.
    LogException(DemangledTypeName(typeid(data)), msg);
}

void DataUtils::LogException(std::string_view typeName, std::string_view msg) {
    std::string line(typeName);
    line += " : ";
    line += msg;
    engine::Log::Error(kLogCategory, line);
}

void DataUtils::SetIntSync(const DataManagerBase& store, const std::string& key, int value) {
    // The category is the store's key for its int map. Ints, floats and strings are reported under
    // the key of their own map, so the type has to match the map that holds the value.
    DataSyncUtils::AddChangedKey(store.GetIntStorageKey(), key, engine::OrderedJson(value));
}

void DataUtils::SetFloatSync(const DataManagerBase& store, const std::string& key, float value) {
    // A JSON number is held as a double, so the float goes through FloatForJson instead of being
    // widened directly.
    DataSyncUtils::AddChangedKey(store.GetFloatStorageKey(), key,
                                 engine::OrderedJson(engine::FloatForJson(value)));
}

void DataUtils::SetStringSync(const DataManagerBase& store, const std::string& key,
                              const std::string& value) {
    DataSyncUtils::AddChangedKey(store.GetStringStorageKey(), key, engine::OrderedJson(value));
}

void DataUtils::DeleteIntSync(const DataManagerBase& store, const std::string& key) {
    // Must use the same category as SetIntSync: only then does AddDeletedKey find the pending
    // change of this key and drop it.
    DataSyncUtils::AddDeletedKey(store.GetIntStorageKey(), key);
}

void DataUtils::DeleteFloatSync(const DataManagerBase& store, const std::string& key) {
    DataSyncUtils::AddDeletedKey(store.GetFloatStorageKey(), key);
}

void DataUtils::DeleteStringSync(const DataManagerBase& store, const std::string& key) {
    DataSyncUtils::AddDeletedKey(store.GetStringStorageKey(), key);
}

}  // namespace game
