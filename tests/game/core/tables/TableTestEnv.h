/*
 * Redirects the process-wide settings that table loading depends on, so a test sees only the files
 * it writes. The constructor saves the current folders before replacing them, and the Write
 * helpers then place a copy of a table in one of three sources. SetVersionApp decides whether the
 * downloaded copies count. The destructor restores the saved folders, but it sets the mode to DEV
 * and clears the overrides whatever they were before. Sandboxes may be nested if the inner one
 * ends first; the outer one's platform and month pins are then gone.
 */
#pragma once
// A sandbox for table tests: its own persistent, streaming and (optionally) built-in folders under a
// fresh temp directory, an in-memory preference store, a pinned app version and platform, and the
// DEV data mode. Everything is put back when the sandbox goes.
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/core/EncryptUtils.h"
#include "game/core/GameSetting.h"
#include "game/core/TableClock.h"

namespace game::test {

// Downloaded copies are read only when SetVersionApp recorded exactly this text; "2.0" does not
// match.
inline constexpr const char* kAppVersion = "2.0.0";
inline constexpr const char* kTestPassword = "TestPass0123";
inline const EncryptUtils::Bytes kTestSalt = {1, 2, 3, 4, 5, 6, 7, 8};

class TableSandbox {
public:
    // builtInRoot false: the real built-in tables of the repository are used.
    explicit TableSandbox(bool ownBuiltIn = false) : previousRoot_(engine::Resources::Root()) {
        std::random_device rd;
        // The random suffix keeps runs from sharing a folder.
        root_ = std::filesystem::temp_directory_path() / ("corvenna_tables_" + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        previousPersistent_ = engine::Files::PersistentDataPath();
        previousStreaming_ = engine::Files::StreamingAssetsPath();
        engine::Files::SetPersistentDataPath((root_ / "persistent").string());
        engine::Files::SetStreamingAssetsPath((root_ / "streaming").string());
        if (ownBuiltIn) engine::Resources::SetRoot((root_ / "resources").string());
        engine::Prefs::UseMemory();
        engine::Device::SetAppVersion(kAppVersion);
        ConnectDB::SetPlatformOverride(std::string("Linux"));
        // ConnectDB's tables are static, so those loaded by an earlier test would otherwise still
        // be filled in.
        ConnectDB::ResetTables();
        GameSetting::_stateDatabase = STATEDATABASE::DEV;
        TableClock::SetMonthOverride(7);
        EncryptUtils::SetSettings(kTestPassword, kTestSalt);
    }
    ~TableSandbox() {
        // Comes first, so anything the reset sets off still finds the sandbox's folders and
        // settings.
        engine::World::Reset();
        engine::Resources::SetRoot(previousRoot_);
        engine::Files::SetPersistentDataPath(previousPersistent_);
        engine::Files::SetStreamingAssetsPath(previousStreaming_);
        ConnectDB::SetPlatformOverride(std::nullopt);
        ConnectDB::ResetTables();
        GameSetting::_stateDatabase = STATEDATABASE::DEV;
        TableClock::SetMonthOverride(std::nullopt);
        std::error_code ec;
        // With an error code a failed removal is ignored instead of thrown; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(root_, ec);
    }
    // A copy's destructor would delete the folder while the other sandbox still uses it.
    TableSandbox(const TableSandbox&) = delete;
    TableSandbox& operator=(const TableSandbox&) = delete;

    std::string DatabaseFolder() const { return (root_ / "persistent" / "Database").string(); }
    // The constructor creates only the root, so the Database folder appears with the first table
    // written here. From then on the loader no longer looks at streaming copies.
    void WriteDownloaded(const std::string& name, const std::string& text) const {
        engine::Files::WriteText(DatabaseFolder() + "/" + name + ".json", text);
    }
    void WriteStreaming(const std::string& name, const std::string& text) const {
        engine::Files::WriteText((root_ / "streaming" / (name + ".json")).string(), text);
    }
    // Has an effect only in a sandbox built with ownBuiltIn true; otherwise the resource root
    // still points elsewhere and this file is not read.
    void WriteBuiltIn(const std::string& name, const std::string& text) const {
        engine::Files::WriteText((root_ / "resources" / "Data" / (name + ".json")).string(), text);
    }
    // The version the downloaded database was unpacked for.
    void SetVersionApp(const std::string& version) const {
        engine::Prefs::SetString(ConnectDB::kVersionAppKey, version);
    }
    std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

private:
    std::filesystem::path root_;
    std::string previousRoot_, previousPersistent_, previousStreaming_;
};

}  // namespace game::test
