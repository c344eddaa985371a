#pragma once
// Shared fixture of the store tests: an in-memory preference store, an empty change log and analytics
// record, a fixed game clock, a private persistent folder (for the credential store), the booster
// table rows, and a live DataManager with its data model.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/support/FreshPlayer.h"

namespace datastoretest {

inline game::DateTime At(const std::string& text) {
    game::DateTime t;
    EXPECT_TRUE(game::DateTimeUtils::TryParseExactFormat(text, t)) << text;
    return t;
}

// The booster table's Unlock values: row id -> starting count.
inline void FillBoosterTable() {
    game::ConnectDB::dictBooster = {};
    for (int row = 1; row <= 12; ++row) {
        game::BoostItemData item;
        item.ID = row;
        item.Unlock = row * 10;
        game::ConnectDB::dictBooster.Set(row, item);
    }
}

class StoreTest : public testsupport::FreshPlayerTest {
protected:
    void SetUp() override {
        FreshPlayerTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("store_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Files::SetPersistentDataPath(folder_.string());
        game::TimeUtils::SyncServerTime(At("2024/03/10 12:00:00"));
        FillBoosterTable();
        manager_ = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }

    void TearDown() override {
        FreshPlayerTest::TearDown();
        game::TimeUtils::ResetSync();
        game::ConnectDB::dictBooster = {};
        std::filesystem::remove_all(folder_);
    }

    game::DataModel& model() { return manager_->Model(); }
    game::DataManager& manager() { return *manager_; }

    // A preference entry parsed as JSON; nullopt when missing, empty or not JSON.
    static std::optional<engine::Json> Saved(const std::string& key) {
        if (!engine::Prefs::HasKey(key)) return std::nullopt;
        return engine::ParseJson(engine::Prefs::GetString(key));
    }

    static const game::DataSyncUtils::Entry* Logged(const std::string& category) {
        return game::DataSyncUtils::dictDataSync().Find(category);
    }

    // The value logged as changed under category/key, or nullopt.
    static std::optional<engine::OrderedJson> LoggedChange(const std::string& category,
                                                           const std::string& key) {
        const auto* entry = Logged(category);
        if (!entry || !entry->ch) return std::nullopt;
        const auto* v = entry->ch->Find(key);
        return v ? std::optional<engine::OrderedJson>(*v) : std::nullopt;
    }

    static bool LoggedDeletion(const std::string& category, const std::string& key) {
        const auto* entry = Logged(category);
        return entry && entry->del &&
               std::find(entry->del->begin(), entry->del->end(), key) != entry->del->end();
    }

    std::filesystem::path folder_;
    game::DataManager* manager_ = nullptr;
};

}  // namespace datastoretest
