#pragma once
// Direct access to the preference store for the few device-local values kept outside the stores (not
// logged, not synchronised), the common error line of the save layer, and the stores' reports to the
// change log. Static; main thread only.
#include <string>
#include <string_view>

namespace game {

class DataManagerBase;

class DataUtils {
public:
    static std::string GetString(const std::string& k, const std::string& v);
    static int GetInt(const std::string& k, int v);
    static float GetFloat(const std::string& k, float v);
    static void SetString(const std::string& k, const std::string& v);
    static void SetInt(const std::string& k, int v);
    static void SetFloat(const std::string& k, float v);
    static bool HasKey(const std::string& k);
    // Both flush the preference store to disk at once.
    static void DeleteKey(const std::string& k);
    static void DeleteAll();

    static void LogException(std::string_view msg);
    // "<type name of data> : <msg>".
    static void LogException(const DataManagerBase& data, std::string_view msg);
    static void LogException(std::string_view typeName, std::string_view msg);

    static void SetIntSync(const DataManagerBase& store, const std::string& key, int value);
    static void SetFloatSync(const DataManagerBase& store, const std::string& key, float value);
    static void SetStringSync(const DataManagerBase& store, const std::string& key, const std::string& value);
    static void DeleteIntSync(const DataManagerBase& store, const std::string& key);
    static void DeleteFloatSync(const DataManagerBase& store, const std::string& key);
    static void DeleteStringSync(const DataManagerBase& store, const std::string& key);
};

}  // namespace game
