/*
 * Serves typed reads and writes from three maps, each loaded on its own the first time it is
 * needed. A getter goes through a Read function, which loads without marking a change; a setter
 * goes through Ints, Floats or Strings, which also move the stamp, and then saves the map and
 * reports the key. The stamp covers all three maps together, so a text write also makes a kept
 * whole number be read again.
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
    // Given text that cannot be parsed ends in an empty map; it does not fall back to the
    // preference entry.
    std::string text = given.empty() ? engine::Prefs::GetString(entry, "") : std::string(given);
    if (text.empty()) return Values{};
    std::string error;
    auto parsed = parse(text, &error);
    if (!parsed) {
        DataUtils::LogException(store, "cannot read \"" + entry + "\": " + error);
        return Values{};
    }
    return std::move(*parsed);
}

// Shared by all stores, so a stamp read from one store never matches another's.
std::uint64_t stampCounter = 0;

}  // namespace

DataManagerBase::DataManagerBase(std::string_view prefix) { m_StorageKeyPrefix = std::string(prefix); }

// The counter is raised before it is assigned, so a moved stamp is at least 1 and 0 is left to
// mean a store with nothing loaded or changed yet.
void DataManagerBase::Touch() { stamp_ = ++stampCounter; }

const IntValues& DataManagerBase::ReadInts() {
    if (!intValues) {
        intValues = LoadIntValues();
        Touch();
    }
    return *intValues;
}

const FloatValues& DataManagerBase::ReadFloats() {
    if (!floatValues) {
        floatValues = LoadFloatValues();
        Touch();
    }
    return *floatValues;
}

const StringValues& DataManagerBase::ReadStrings() {
    if (!stringValues) {
        stringValues = LoadStringValues();
        Touch();
        // The map must already be assigned here: an override may call Delete, which reads the
        // texts again and would otherwise start a second load.
        OnStringValuesLoaded();
    }
    return *stringValues;
}

IntValues& DataManagerBase::Ints() {
    // Loading first keeps the saved keys; writing into a fresh map would save only the new key
    // over them.
    ReadInts();
    Touch();
    return *intValues;
}

FloatValues& DataManagerBase::Floats() {
    ReadFloats();
    Touch();
    return *floatValues;
}

StringValues& DataManagerBase::Strings() {
    ReadStrings();
    Touch();
    return *stringValues;
}

int DataManagerBase::KeptInt(Kept<int>& kept, const char* key, int defaultValue) {
    // A fresh Kept and an untouched store both hold stamp 0. Without the second test they would
    // match, and the empty initial value would be returned instead of the stored one.
    if (kept.stamp != stamp_ || stamp_ == 0) {
        kept.value = GetInt(key, defaultValue);
        kept.stamp = stamp_;  // after the read, which may load or write the default
    }
    return kept.value;
}

// The reference points into `kept`, so its text changes when a later call refreshes it.
const std::string& DataManagerBase::KeptString(Kept<std::string>& kept, const char* key) {
    if (kept.stamp != stamp_ || stamp_ == 0) {
        kept.value = GetString(key, std::string());
        kept.stamp = stamp_;
    }
    return kept.value;
}

int DataManagerBase::GetInt(const std::string& key, int defaultValue) {
    if (const int* v = ReadInts().Find(key)) return *v;
    // After this write the stored value wins, so a later call with another default still gets the
    // first one.
    SetInt(key, defaultValue);
    return defaultValue;
}

// Writes nothing for a missing key, so a stored 0 and an absent key look alike; HasKey tells them
// apart.
int DataManagerBase::GetInt(const std::string& key) {
    const int* v = ReadInts().Find(key);
    return v ? *v : 0;
}

void DataManagerBase::SetInt(const std::string& key, int value) {
    Ints().Set(key, value);
    DataUtils::SetIntSync(*this, key, value);
    SaveIntValues();
}

bool DataManagerBase::HasKey(const std::string& key) {
    return ReadInts().Contains(key) || ReadFloats().Contains(key) || ReadStrings().Contains(key);
}

float DataManagerBase::GetFloat(const std::string& key, float defaultValue) {
    if (const float* v = ReadFloats().Find(key)) return *v;
    SetFloat(key, defaultValue);
    return defaultValue;
}

float DataManagerBase::GetFloat(const std::string& key) {
    const float* v = ReadFloats().Find(key);
    return v ? *v : 0.0f;
}

void DataManagerBase::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: one such value would make the whole saved map unreadable.
    if (!std::isfinite(value)) {
        DataUtils::LogException(*this, "refused a non-finite value for \"" + key + "\"");
        // The key's earlier value, if any, stays in memory and in storage.
        return;
    }
    Floats().Set(key, value);
    SaveFloatValues();
    DataUtils::SetFloatSync(*this, key, value);
}

std::string DataManagerBase::GetString(const std::string& key, const std::string& defaultValue) {
    if (const std::string* v = ReadStrings().Find(key)) return *v;
    SetString(key, defaultValue);
    return defaultValue;
}

std::string DataManagerBase::GetString(const std::string& key) {
    const std::string* v = ReadStrings().Find(key);
    return v ? *v : std::string();
}

void DataManagerBase::SetString(const std::string& key, const std::string& value) {
    Strings().Set(key, value);
    SaveStringValues();
    DataUtils::SetStringSync(*this, key, value);
}

void DataManagerBase::Delete(const std::string& key) {
    // The same key may exist in more than one map, so each is tried, and only a map that held it
    // is saved and reported.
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

// Maps already loaded are kept and would be saved under the new prefix, so set it before the first
// read.
void DataManagerBase::SetPrefix(const std::string& prefix) { m_StorageKeyPrefix = prefix; }

void DataManagerBase::SaveIntValues() {
    engine::Prefs::SetString(IntStorageKey(), JsonText::ToJson(ReadInts()));
}

void DataManagerBase::SaveFloatValues() {
    engine::Prefs::SetString(FloatStorageKey(), JsonText::ToJson(ReadFloats()));
}

void DataManagerBase::SaveStringValues() {
    engine::Prefs::SetString(StringStorageKey(), JsonText::ToJson(ReadStrings()));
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
    // Without dropping the map, the next save would write the old values back over the emptied
    // entry.
    intValues.reset();
    Touch();
}

void DataManagerBase::ClearFloatValues() {
    engine::Prefs::SetString(FloatStorageKey(), "");
    floatValues.reset();
    Touch();
}

void DataManagerBase::ClearStringValues() {
    engine::Prefs::SetString(StringStorageKey(), "");
    stringValues.reset();
    Touch();
}

std::string DataManagerBase::IntValuesToJson() { return JsonText::ToJson(ReadInts()); }

std::string DataManagerBase::FloatValuesToJson() { return JsonText::ToJson(ReadFloats()); }

std::string DataManagerBase::StringValuesToJson() { return JsonText::ToJson(ReadStrings()); }

void DataManagerBase::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                   std::string_view stringDatas) {
    intValues = LoadIntValues(intDatas);
    floatValues = LoadFloatValues(floatDatas);
    stringValues = LoadStringValues(stringDatas);
    Touch();
    // Runs after all three maps are replaced, because a Delete made by an override touches each of
    // them and must work on the new data.
    OnStringValuesLoaded();
}

void DataManagerBase::DeleteAll() {
    ClearIntValues();
    ClearStringValues();
    ClearFloatValues();
}

}  // namespace game
