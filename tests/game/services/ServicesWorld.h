/*
 * Gives the analytics tests a world in which both event services are scripted objects that can be
 * questioned afterwards. SetUp builds on the base fixture, installs the services and sets the
 * static game state; TearDown takes it down again and ends with the base class. KeysOf and ValueOf
 * read the text parameters of a sent event.
 */
#pragma once
// Fixture of the analytics tests: a fresh player with a live DataManager, both analytics services
// replaced by scripted ones (the first started unless a test says otherwise), the place state at
// hospital 1, world map 1, level 1, and the gates open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analytics/CustomEventService.h"
#include "engine/analytics/ScriptedCustomEvents.h"
#include "engine/analytics/ScriptedTypedEvents.h"
#include "engine/analytics/TypedEventService.h"
#include "engine/core/GameObject.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DataLoginUtils.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/RacingStage.h"

namespace servicestest {

using Keys = std::vector<std::string>;

inline Keys KeysOf(const engine::TextParams& params) {
    Keys keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    return keys;
}

// The first match wins. The marker for an absent key keeps it distinct from a key sent with empty
// text.
inline std::string ValueOf(const engine::TextParams& params, const std::string& key) {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return "<none>";
}

class ServicesWorld : public testsupport::FreshPlayerTest {
protected:
    void SetUp() override {
        FreshPlayerTest::SetUp();
        auto first = std::make_unique<engine::ScriptedCustomEvents>(true);
        // Taken before the move, which leaves the unique_ptr null.
        firstService = first.get();
        engine::CustomEvents::Install(std::move(first));
        auto second = std::make_unique<engine::ScriptedTypedEvents>();
        secondService = second.get();
        engine::TypedEvents::Install(std::move(second));
        // These are statics that keep what an earlier test wrote, so each is set explicitly.
        game::ByteBrewTracking::serviceStarted = true;
        game::GameSetting::IDWorldMap = 1;
        game::GameSetting::IDHospital(1);
        game::GameSetting::Num_Levels = 1;
        game::GameSetting::Mode = 0;
        game::GameSetting::isUserTest = false;
        game::GameSetting::IsEndLess = game::GameSetting::isMiniEndLess = game::GameSetting::isEmergencyRush =
            false;
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    void TearDown() override {
        // The worker is joined before the world and the service it may still be using are torn
        // down.
        secondService->Join();
        engine::World::Reset();
        engine::CustomEvents::Reset();
        engine::TypedEvents::Reset();
        racingstage::Clear();
        FreshPlayerTest::TearDown();
    }

    // The first service's events named `name`, in order.
    std::vector<engine::ScriptedCustomEvents::Event> First(const std::string& name) const {
        return firstService->Named(name);
    }

    // None of these pointers owns its object; a test that resets the world or installs another
    // service must set them again.
    engine::ScriptedCustomEvents* firstService = nullptr;
    engine::ScriptedTypedEvents* secondService = nullptr;
    game::DataManager* data = nullptr;
};

}  // namespace servicestest
