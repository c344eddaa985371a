/*
 * Replaces five device services with scripted fakes and points persistent storage at a temporary
 * folder for the length of a test. The registries own the fakes, while the fixture keeps plain
 * pointers through which a test scripts a service and reads what it was asked to do. Set-up runs
 * from the base world to the statics, the folder and the fakes; tear-down ends the base world
 * first, while the fakes are still installed.
 */
#pragma once
// Fixture of the device-service tests: the analytics fixture's fresh player, plus a persistent folder
// of this test's own and the scripted notification, push, support, social and consent services.
// Statics of the wrappers are cleared on both sides of each test.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/consent/Consent.h"
#include "engine/io/Files.h"
#include "engine/notify/Notifications.h"
#include "engine/notify/Push.h"
#include "engine/social/Social.h"
#include "engine/support/Support.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/DeviceNotification.h"
#include "game/services/OneSignalCustomAction.h"
#include "game/services/OnesignalManager.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/services/ServicesWorld.h"

namespace servicestest {

// These statics live as long as the process, so a value left by one test would be seen by the
// next. A new static in one of the wrappers needs a line here.
inline void ClearServiceStatics() {
    game::AIHelpServiceManager::hasNewMessage = false;
    game::AIHelpServiceManager::unreadMsgCount = 0;
    game::AIHelpServiceManager::lastOpened.clear();
    game::AIHelpServiceManager::onAiHelpNewMsg = nullptr;
    game::OnesignalManager::doInit = false;
    game::OnesignalManager::tags.clear();
    game::OneSignalCustomAction::currentDict.reset();
    game::DeviceNotification::lastLocalNotificationEnum = game::LocalNotificationEnum::UnKnown;
    game::DeviceNotification::deviceNow = nullptr;
    game::TimeUtils::ResetSync();
}

class DeviceServicesWorld : public ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        ClearServiceStatics();
        // Has to be read before the path is replaced below, as tear-down restores it.
        previousPersistent_ = engine::Files::PersistentDataPath();
        // The process id keeps test runs in parallel apart, and the test name keeps tests within
        // one run apart.
        folder = std::filesystem::temp_directory_path() /
                 ("device_services_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would bring old files into the
        // test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::SetPersistentDataPath(folder.string());
        notifications = Install<engine::ScriptedNotifications, engine::Notifications>();
        push = Install<engine::ScriptedPush, engine::Push>();
        support = Install<engine::ScriptedSupport, engine::Support>();
        social = Install<engine::ScriptedSocial, engine::Social>();
        consent = Install<engine::ScriptedConsent, engine::Consent>();
    }
    void TearDown() override {
        ServicesWorld::TearDown();
        engine::Notifications::Reset();
        engine::Push::Reset();
        engine::Support::Reset();
        engine::Social::Reset();
        engine::Consent::Reset();
        ClearServiceStatics();
        engine::Files::SetPersistentDataPath(previousPersistent_);
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(folder, ec);
    }

    // The plain pointer is taken before the move, which leaves the local one empty. The registry
    // owns the fake from then on.
    template <class Fake, class Registry>
    static Fake* Install() {
        auto fake = std::make_unique<Fake>();
        Fake* raw = fake.get();
        Registry::Install(std::move(fake));
        return raw;
    }

    // Each step is a sixtieth of a second, so Frames(60) plays one second of game time.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(1.f / 60);
    }

    std::filesystem::path folder;
    // These five pointers are borrowed: they hold from the end of SetUp until the registries are
    // reset in TearDown.
    engine::ScriptedNotifications* notifications = nullptr;
    engine::ScriptedPush* push = nullptr;
    engine::ScriptedSupport* support = nullptr;
    engine::ScriptedSocial* social = nullptr;
    engine::ScriptedConsent* consent = nullptr;

private:
    std::string previousPersistent_;
};

}  // namespace servicestest
