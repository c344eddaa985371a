/*
 * Runs the numbered table loads of the manager in one sequence. Awake calls LoadLocalConfig, which
 * gets the sorted list from LoadSteps and runs it step by step. A throwing step ends the run, and
 * Awake turns the exception into a log line and loadError_. Start only logs, since the tables were
 * read in Awake.
 */
#include "game/core/GameConfigManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kCategory = "GameConfigManager";

}  // namespace

ConfigLoads GameConfigManager::LoadSteps() {
    ConfigLoads loads = {
        {1, [this] { tableGameConfig = TableGameConfig::LoadLocalCfg(); }},
        {12, [this] { tableConfigBoxReward = TableConfigBoxReward::LoadLocalCfg(); }},
        {13, [this] { tableLevelUnlockFeature = TableLevelUnlockFeature::LoadLocalCfg(); }},
        {15, [this] { tableRewardConfig = TableRewardConfig::LoadLocalCfg(); }},
        {49, [this] { tableGameConfigABTest = TableGameConfigABTest::LoadLocalCfg(); }},
        {50, [this] { tableGameConfigTypeDatabase = TableGameConfigTypeDatabase::LoadLocalCfg(); }},
        {51, [this] { tableRewardSmile = TableRewardSmile::LoadLocalCfg(); }},
    };
    AddSubsystemLoads(loads);
    // The subsystem loads were appended after the core ones, so sorting puts number 2 between 1
    // and 12; equal numbers keep the order they were added in.
    std::stable_sort(loads.begin(), loads.end(),
                     [](const ConfigLoad& a, const ConfigLoad& b) { return a.order < b.order; });
    return loads;
}

void GameConfigManager::LoadLocalConfig() {
    loaded_ = false;
    loadError_.clear();
    for (auto& load : LoadSteps()) load.step();
    // Reached only when no step threw.
    loaded_ = true;
}

void GameConfigManager::Awake() {
    SingletonPersistent<GameConfigManager>::Awake();
    // A duplicate also reloads into itself before its object is removed at the end of the frame.
    try {
        LoadLocalConfig();
    } catch (const std::exception& e) {
        loadError_ = e.what();
        ENGINE_LOG_ERROR(kCategory, "the configuration could not be loaded: {}", loadError_);
    }
    engine::Log::Info(kCategory, "GameConfigManager LoadLocalConfig on create");
}

void GameConfigManager::Start() {
    engine::Log::Info(kCategory, "GameConfigManager LoadLocalConfig on start");
}

}  // namespace game
