/*
 * Keeps three typed maps in memory and mirrors each to its own preference entry. A map is read on
 * first use through Ints, Floats or Strings, and later calls share that copy. A write changes the
 * map, saves it whole and reports the single key to the change log. Loading and clearing work on
 * whole maps and bypass that log. The storage prefix has to be in place before the first access,
 * because it decides which entry is read.
 */
#include "game/data/DataManagerBase.h"

#include <cmath>

#include "engine/io/Prefs.h"
#include "game/data/DataUtils.h"

namespace game {
namespace {

// Reads one map: the given text, else the preference entry; missing, empty or broken gives an empty map.
template <class Values, class Parse>
Values ReadMap(const DataManagerBase& store, std::string_view given, const std::string& entry, Parse parse) {
    // A non-empty given text wins over the stored entry, which is then not read at all.
    std::string text = given.empty() ? engine::Prefs::GetString(entry, "") : std::string(given);
    if (text.empty()) return Values{};
    std::string error;
    auto parsed = parse(text, &error);
    if (!parsed) {
        // Broken text is logged and treated like no data, so callers get a usable map in every
        // case.
        DataUtils::LogException(store, "cannot read \"" + entry + "\": " + error);
        return Values{};
    }
    return std::move(*parsed);
}

}  // namespace

DataManagerBase::DataManagerBase(std::string_view prefix) { m_StorageKeyPrefix = std::string(prefix); }

IntValues& DataManagerBase::Ints() {
    if (!intValues) intValues = LoadIntValues();
    return *intValues;
}

FloatValues& DataManagerBase::Floats() {
    if (!floatValues) floatValues = LoadFloatValues();
    return *floatValues;
}

StringValues& DataManagerBase::Strings() {
    if (!stringValues) {
        // The map is assigned before the hook runs, so a hook that reads texts finds it loaded
        // instead of starting another load.
        stringValues = LoadStringValues();
        OnStringValuesLoaded();
    }
    return *stringValues;
}

int DataManagerBase::GetInt(const std::string& key, int defaultValue) {
    if (const int* v = Ints().Find(key)) return *v;
    // A miss turns this read into a write: the default is saved and logged, and HasKey is true for
    // the key from then on. The overload without a default returns 0 and stores nothing.
    SetInt(key, defaultValue);
    return defaultValue;
}

int DataManagerBase::GetInt(const std::string& key) {
    const int* v = Ints().Find(key);
    return v ? *v : 0;
}

void DataManagerBase::SetInt(const std::string& key, int value) {
    Ints().Set(key, value);
    DataUtils::SetIntSync(*this, key, value);
    SaveIntValues();
}

bool DataManagerBase::HasKey(const std::string& key) {
    // The maps are tried in turn and the search stops at the first hit, so a key held as a whole
    // number does not load the other two.
    return Ints().Contains(key) || Floats().Contains(key) || Strings().Contains(key);
}

float DataManagerBase::GetFloat(const std::string& key, float defaultValue) {
    if (const float* v = Floats().Find(key)) return *v;
    // SetFloat refuses a non-finite default, so such a value is returned to the caller but never
    // stored.
    SetFloat(key, defaultValue);
    return defaultValue;
}

float DataManagerBase::GetFloat(const std::string& key) {
    const float* v = Floats().Find(key);
    return v ? *v : 0.0f;
}

void DataManagerBase::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: one such value would make the whole saved map unreadable.
    if (!std::isfinite(value)) {
        DataUtils::LogException(*this, "refused a non-finite value for \"" + key + "\"");
        return;
    }
    Floats().Set(key, value);
    SaveFloatValues();
    DataUtils::SetFloatSync(*this, key, value);
}

std::string DataManagerBase::GetString(const std::string& key, const std::string& defaultValue) {
    if (const std::string* v = Strings().Find(key)) return *v;
    SetString(key, defaultValue);
    return defaultValue;
}

std::string DataManagerBase::GetString(const std::string& key) {
    const std::string* v = Strings().Find(key);
    return v ? *v : std::string();
}

void DataManagerBase::SetString(const std::string& key, const std::string& value) {
    Strings().Set(key, value);
    SaveStringValues();
    DataUtils::SetStringSync(*this, key, value);
}

void DataManagerBase::Delete(const std::string& key) {
    // The same key may exist in more than one map, so all three are tried. Only a map that really
    // held it is saved and logged; deleting an unknown key writes nothing.
    if (Ints().Erase(key)) {
        SaveIntValues();
        DataUtils::DeleteIntSync(*this, key);
    }
    if (Floats().Erase(key)) {
        SaveFloatValues();
        DataUtils::DeleteFloatSync(*this, key);
    }
    if (Strings().Erase(key)) {
        SaveStringValues();
        DataUtils::DeleteStringSync(*this, key);
    }
}

// Maps already in memory are kept. After a change from "a" to "b", values loaded from "a_i" would
// be saved to "b_i", so set the prefix before the first read. It has no effect on the storage keys
// of a subclass that overrides StorageKeyPrefix.
void DataManagerBase::SetPrefix(const std::string& prefix) { m_StorageKeyPrefix = prefix; }

void DataManagerBase::SaveIntValues() { engine::Prefs::SetString(IntStorageKey(), JsonText::ToJson(Ints())); }

void DataManagerBase::SaveFloatValues() {
    engine::Prefs::SetString(FloatStorageKey(), JsonText::ToJson(Floats()));
}

void DataManagerBase::SaveStringValues() {
    engine::Prefs::SetString(StringStorageKey(), JsonText::ToJson(Strings()));
}

IntValues DataManagerBase::LoadIntValues(std::string_view defaultValue) {
    return ReadMap<IntValues>(*this, defaultValue, IntStorageKey(), JsonText::ParseInts);
}

FloatValues DataManagerBase::LoadFloatValues(std::string_view defaultValue) {
    return ReadMap<FloatValues>(*this, defaultValue, FloatStorageKey(), JsonText::ParseFloats);
}

StringValues DataManagerBase::LoadStringValues(std::string_view defaultValue) {
    return ReadMap<StringValues>(*this, defaultValue, StringStorageKey(), JsonText::ParseStrings);
}

void DataManagerBase::ClearIntValues() {
    engine::Prefs::SetString(IntStorageKey(), "");
    // Dropping the map makes the next access read the emptied entry, which gives an empty map.
    intValues.reset();
}

void DataManagerBase::ClearFloatValues() {
    engine::Prefs::SetString(FloatStorageKey(), "");
    floatValues.reset();
}

void DataManagerBase::ClearStringValues() {
    engine::Prefs::SetString(StringStorageKey(), "");
    stringValues.reset();
}

std::string DataManagerBase::IntValuesToJson() { return JsonText::ToJson(Ints()); }

std::string DataManagerBase::FloatValuesToJson() { return JsonText::ToJson(Floats()); }

std::string DataManagerBase::StringValuesToJson() { return JsonText::ToJson(Strings()); }

void DataManagerBase::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                   std::string_view stringDatas) {
    // Given texts replace the maps in memory only; a preference entry changes when its map is next
    // saved. All three maps are in place before the hook runs, so it sees no stale values.
    intValues = LoadIntValues(intDatas);
    floatValues = LoadFloatValues(floatDatas);
    stringValues = LoadStringValues(stringDatas);
    OnStringValuesLoaded();
}

void DataManagerBase::DeleteAll() {
    ClearIntValues();
    ClearStringValues();
    ClearFloatValues();
}

}  // namespace game
