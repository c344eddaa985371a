#pragma once
// A clean headless world for the popup tests: the 1920 x 1080 design screen, an in-memory preference
// store, silent audio, the data and configuration managers, the localisation link, the sound service
// and the popup opener over the shipped templates, and helpers to step time, press buttons and the
// back key, and listen to the event bus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/LoadingController.h"
#include "tests/support/FreshState.h"

namespace popuptest {

// A resources folder of the test's own, in place of the shipped one while it lives.
class ScratchResources {
public:
    // The process id and the test name keep folders apart when several test processes run at once.
    // A test must be running, because current_test_info() is null outside one. The old root is
    // read here, before SetRoot replaces it.
    ScratchResources()
        : root_(std::filesystem::temp_directory_path() /
                ("popups-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          previous_(engine::Resources::Root()) {
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_.string());
        // Templates cached under the previous root would otherwise still be served after the
        // switch.
        engine::Templates::ClearCache();
    }
    // The root goes back before the folder is deleted, so it does not name a missing folder in
    // between.
    ~ScratchResources() {
        engine::Resources::SetRoot(previous_);
        engine::Templates::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // The path is relative and has no extension: "a/b" becomes a/b.json under the root. Parent
    // folders are created first because ofstream does not make them. The temporary stream closes
    // at the end of its statement, so the file is complete on return. Neither this nor Remove
    // clears the template cache.
    void Write(const std::string& resourcePath, const engine::Json& json) const {
        const auto file = root_ / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump();
    }
    // Removing a file that does not exist is not an error.
    void Remove(const std::string& resourcePath) const {
        std::filesystem::remove(root_ / (resourcePath + ".json"));
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

class PopupTest : public ::testing::Test {
public:
    void SetUp() override {
        Clean();
        engine::Prefs::UseMemory();
        engine::Audio::UseSilentOutput();
        engine::Screen::SetSize(1920, 1080);
        engine::LocalizationManager::Reset();
        game::DataSyncUtils::ClearSyncDatas();
        game::AnalyticsRecorder::Clear();
        game::TopbarManager::Reset();
        game::GameSetting::STATE_GAME = game::StateGame::MAP;
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        engine::GameObject::Create("I18nManager")->AddComponent<game::I18nManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
        opener_ = engine::GameObject::Create("UIController")->AddComponent<game::UIController>();
        // One frame lets the new components start before the test body uses them.
        Frame();
        // TearDown must name the same events and the same handler, or a listener stays behind.
        for (auto event : {game::EventName::ShowNavi, game::EventName::HideNavi})
            game::EventDispatcher::Instance().AddListener(
                event, game::EventDispatcher::Handler(this, &PopupTest::OnEvent), 0);
    }
    void TearDown() override {
        // The fixture object dies after TearDown, so a listener left in the dispatcher would point
        // at freed memory.
        for (auto event : {game::EventName::ShowNavi, game::EventName::HideNavi})
            game::EventDispatcher::Instance().RemoveListener(
                event, game::EventDispatcher::Handler(this, &PopupTest::OnEvent));
        Clean();
    }

    // These values are static and outlive the world's objects, so they must be put back by hand.
    // Running at both ends also covers whatever an earlier test of another fixture left.
    static void Clean() {
        testsupport::ClearState();
        engine::Renderer::SetBackend(nullptr);
        game::UIController::popupOrderInLayer(0);
        game::PopWindowsBase::isShowPopup = false;
        game::PopWindowsBase::popupMCCurrent.clear();
        game::LoadingController::isShow = false;  // its owners clear it only on their own screens
    }

    static void Frame(float seconds = 1.f / 60.f) { engine::World::Step(seconds); }
    // Rounds up to whole frames: 0.09 s is 5.4 frames, so six are stepped. Zero or a negative time
    // steps none.
    static void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f) Frame();
    }
    // The frame between down and up lets the world see the key held; the second one lets it see
    // the release.
    static void BackKey() {
        engine::Input::KeyDown(engine::Key::Escape);
        Frame();
        engine::Input::KeyUp(engine::Key::Escape);
        Frame();
    }
    // A pointer click at the centre of the object's rectangle.
    static void Tap(engine::GameObject* object) {
        // Corners 0 and 2 are opposite, so their average is the centre. It is worked out once, so
        // the release lands on the same point even if the object moves during the press.
        engine::Vec2 corners[4];
        engine::RectTransform::Of(object)->GetScreenCorners(corners);
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::Input::PointerDown(centre);
        Frame();
        engine::Input::PointerUp(centre);
        Frame();
    }

    game::UIController& opener() { return *opener_; }
    // Null means either that no popup is current or that the current object carries no
    // PopWindowsBase.
    game::PopWindowsBase* Top() const {
        engine::GameObject* top = opener_->currentPopup.Get();
        return top ? top->GetComponent<game::PopWindowsBase>() : nullptr;
    }
    // Entries whose object has gone test false and are skipped, so this can be less than the size
    // of the list.
    int OpenCount() const {
        int n = 0;
        for (const auto& entry : opener_->lstPopupShow)
            if (entry) ++n;
        return n;
    }

    std::vector<game::EventName> events;

private:
    void OnEvent(game::EventName name, std::any) { events.push_back(name); }

    game::UIController* opener_ = nullptr;
};

}  // namespace popuptest
