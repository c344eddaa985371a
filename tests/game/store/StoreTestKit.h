#pragma once
// The popup and effect test world with the purchasing layer: a scripted store installed as the
// platform service, the reachability watcher as the game has it (no server configured: the sandbox
// world is online), and the purchasing wrapper; helpers to start it, to go offline and to read what
// was reported.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/net/Reachability.h"
#include "engine/purchasing/ScriptedStore.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/popups/WarningController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/store/IAPController.h"
#include "tests/game/popups/EffectTestKit.h"

namespace storetest {

class StoreTest : public popuptest::EffectTest {
public:
    void SetUp() override {
        EffectTest::SetUp();
        ResetGlobals();
        auto scripted = std::make_unique<engine::ScriptedStore>();
        store_ = scripted.get();
        engine::Purchasing::Install(std::move(scripted));
        engine::Reachability::SetOverride(std::nullopt);
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        iap_ = engine::GameObject::Create("IAPController")->AddComponent<game::IAPController>();
        Frame();
    }
    void TearDown() override {
        EffectTest::TearDown();
        engine::Purchasing::Reset();
        engine::Reachability::SetOverride(std::nullopt);
        ResetGlobals();
    }
    static void ResetGlobals() {
        game::GameSetting::isLoadIAPDone = false;
        game::GameSetting::localPriceDictionary.clear();
        game::GameSetting::IAP_Currency.clear();
        game::GameSetting::isUserTest = false;
        game::APIServerManager::type_server = game::SERVER_TYPE::Live;
        game::ByteBrewTracking::serviceStarted = true;
    }

    engine::ScriptedStore& store() { return *store_; }
    game::IAPController& iap() { return *iap_; }
    static void Offline() { engine::Reachability::SetOverride(false); }
    // Starts the wrapper and lets the store answer.
    void Init() {
        iap().DoInit();
        Frame();
        Frame();
    }
    game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    static int Count(const std::string& operation) {
        return static_cast<int>(game::AnalyticsRecorder::CallsOf(operation).size());
    }
    // Custom events of the first analytics service with this name.
    static int CustomEvents(const std::string& name) {
        int n = 0;
        for (const auto& call : game::AnalyticsRecorder::CallsOf("CustomEventTracking"))
            if (!call.args.empty() && call.args[0] == name) ++n;
        return n;
    }
    static game::WarningController* Warning() { return game::WarningController::Instance(); }

private:
    engine::ScriptedStore* store_ = nullptr;
    game::IAPController* iap_ = nullptr;
};

}  // namespace storetest
