#pragma once
// A fresh player with the tutorial's screen built from its template, and records made in the test.
// Game time steps by hand; the level of the player is set on hospital 1's world map.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/templates/Template.h"
#include "game/core/Delegate.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialManage.h"
#include "game/tutorial/TutorialTarget.h"
#include "tests/support/LevelBench.h"

namespace tutorial {

using game::ItemStepTutorial;
using game::TutorialManage;

// A step that waits until the first lose condition is on (kind 1), so it stays in its wait.
inline ItemStepTutorial Waiting() {
    ItemStepTutorial s;
    s.typeWaitShowStep = 1;
    return s;
}

// A step shown at once and answered by a tap anywhere, its action only advancing.
inline ItemStepTutorial TapAnywhere(int id = 1) {
    ItemStepTutorial s;
    s.ID = id;
    s.TypeClick = 1;
    s.idAction = 21;
    s.isBlock = true;
    return s;
}

template <class Record = game::DataTutorialMap>
Record Make(int level, int typeShow, std::string key, std::vector<ItemStepTutorial> steps) {
    Record r;
    r.Level = level;
    r.TypeShow = typeShow;
    r.KeySaveTut = std::move(key);
    r.ListTutorial = std::move(steps);
    return r;
}

// Counts the bus events the tutorial raises.
struct BusProbe {
    int hideHand = 0, showHand = 0;
    void OnHide(game::EventName, std::any) { ++hideHand; }
    void OnShow(game::EventName, std::any) { ++showHand; }
    BusProbe() {
        game::EventDispatcher::Instance().AddListener(
            game::EventName::HideHandPlay, game::EventDispatcher::Handler(this, &BusProbe::OnHide), 0);
        game::EventDispatcher::Instance().AddListener(
            game::EventName::ShowHandPlay, game::EventDispatcher::Handler(this, &BusProbe::OnShow), 0);
    }
    ~BusProbe() {
        game::EventDispatcher::Instance().RemoveListener(
            game::EventName::HideHandPlay, game::EventDispatcher::Handler(this, &BusProbe::OnHide));
        game::EventDispatcher::Instance().RemoveListener(
            game::EventName::ShowHandPlay, game::EventDispatcher::Handler(this, &BusProbe::OnShow));
    }
};

class TutorialTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        TutorialManage::TutorialMap.clear();
        TutorialManage::TutorialGamePlay.clear();
        TutorialManage::HaveTutorials = false;
        game::GameSetting::Condition1 = 0;
        SetLevel(1);
        engine::GameObject* screen = engine::Templates::Instantiate(TutorialManage::kTemplate);
        ASSERT_TRUE(screen);
        manager_ = screen->GetComponent<TutorialManage>();
        Frame();
    }
    void TearDown() override {
        TutorialManage::TutorialMap.clear();
        TutorialManage::TutorialGamePlay.clear();
        LevelBench::TearDown();
    }
    void SetLevel(int level) { game::DataManager::GetInstance()->GetDataWorldmap(1).Level(level); }
    TutorialManage& manager() { return *manager_.Get(); }
    game::TutorialTarget& target() { return *manager().tutorialTarget.Get(); }
    static bool Done(const std::string& key) { return TutorialManage::HasTutorial(key); }
    static int TutorialReports() {
        return static_cast<int>(game::AnalyticsRecorder::CallsOf("MyFirebase.TrackEvent").size());
    }
    // Runs frames until the current step shows (at most `seconds`).
    bool UntilShown(float seconds = 3) {
        for (float t = 0; t < seconds && !manager().IsStepShown(); t += testsupport::kFrame) Frame();
        return manager().IsStepShown();
    }

    engine::Handle<TutorialManage> manager_;
};

}  // namespace tutorial
