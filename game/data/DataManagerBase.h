#pragma once
// One saved key-value store of the player's progress: whole numbers, decimals and texts under a key
// prefix, each map kept in memory once loaded and written whole, as compact JSON, to the preference
// store entry prefix+"_i" / "_f" / "_s" on every change. Every write and deletion is also reported to
// the change log (DataSyncUtils) in the same call. Owned by the data model or by a store that owns it;
// main thread only; no clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/JsonText.h"

namespace game {

class DataManagerBase {
public:
    DataManagerBase() = default;
    explicit DataManagerBase(std::string_view prefix);
    virtual ~DataManagerBase() = default;
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;

    // Storage keys. A subclass may fix its prefix by overriding StorageKeyPrefix.
    virtual std::string StorageKeyPrefix() const { return m_StorageKeyPrefix; }
    virtual std::string StorageKey() const { return {}; }
    virtual std::string IntStorageKey() const { return StorageKeyPrefix() + "_i"; }
    virtual std::string StringStorageKey() const { return StorageKeyPrefix() + "_s"; }
    virtual std::string FloatStorageKey() const { return StorageKeyPrefix() + "_f"; }

    // With a default: a missing key is written (saved and logged) with the default first.
    virtual int GetInt(const std::string& key, int defaultValue);
    virtual int GetInt(const std::string& key);
    virtual void SetInt(const std::string& key, int value);
    virtual bool HasKey(const std::string& key);
    virtual float GetFloat(const std::string& key, float defaultValue);
    virtual float GetFloat(const std::string& key);
    virtual void SetFloat(const std::string& key, float value);
    virtual std::string GetString(const std::string& key, const std::string& defaultValue);
    virtual std::string GetString(const std::string& key);
    virtual void SetString(const std::string& key, const std::string& value);
    virtual void Delete(const std::string& key);

    virtual void SetPrefix(const std::string& prefix);
    virtual void SaveIntValues();
    virtual void SaveFloatValues();
    virtual void SaveStringValues();
    // A new map from `defaultValue`, or from the preference store when it is empty; never assigned.
    virtual IntValues LoadIntValues(std::string_view defaultValue = {});
    virtual FloatValues LoadFloatValues(std::string_view defaultValue = {});
    virtual StringValues LoadStringValues(std::string_view defaultValue = {});
    virtual std::string GetPrefix() const { return m_StorageKeyPrefix; }
    // Not logged: the entry becomes the empty text and the map is dropped from memory.
    virtual void ClearIntValues();
    virtual void ClearFloatValues();
    virtual void ClearStringValues();
    virtual std::string IntValuesToJson();
    virtual std::string FloatValuesToJson();
    virtual std::string StringValuesToJson();
    virtual std::string GetIntStorageKey() const { return IntStorageKey(); }
    virtual std::string GetStringStorageKey() const { return StringStorageKey(); }
    virtual std::string GetFloatStorageKey() const { return FloatStorageKey(); }
    virtual std::string GetStorageKeyPrefix() const { return StorageKeyPrefix(); }
    // Empty texts re-read the maps from the preference store.
    virtual void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                              std::string_view stringDatas = {});
    virtual void DeleteAll();

    // The whole-number map as it is, without loading.
    const std::optional<IntValues>& GetIntDicts() const { return intValues; }

    // Moves at every change of the maps (a write, a deletion, a clear, a load), to a value no store has
    // had before, so a value kept with the stamp it was read at is still this store's answer while
    // the stamp holds.
    std::uint64_t Stamp() const { return stamp_; }

protected:
    // A value read through a key and kept until the store changes.
    template <class T>
    struct Kept {
        std::uint64_t stamp = 0;
        T value{};
    };
    // GetInt / GetString with a default, answered from `kept` while the stamp holds.
    int KeptInt(Kept<int>& kept, const char* key, int defaultValue);
    const std::string& KeptString(Kept<std::string>& kept, const char* key);

    // Called once the text map has been read from storage (lazily or by LoadAllDatas).
    virtual void OnStringValuesLoaded() {}

    // For writing: each call moves the stamp.
    IntValues& Ints();
    FloatValues& Floats();
    StringValues& Strings();
    // For reading: loads when needed, keeps the stamp.
    const IntValues& ReadInts();
    const FloatValues& ReadFloats();
    const StringValues& ReadStrings();
    void Touch();

    std::string m_StorageKeyPrefix;
    std::optional<IntValues> intValues;
    std::optional<FloatValues> floatValues;
    std::optional<StringValues> stringValues;

private:
    std::uint64_t stamp_ = 0;
};

}  // namespace game
