// The minigame hub over its shipped template: which entries it builds, which tab it opens first and
// with which badges, the staggered pop-in, the scroll to the first open level and the one-time key
// update.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/level/SelectMiniGameController.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/ItemPullPin.h"
#include "tests/game/popups/PopupTestKit.h"

namespace hubtest {
namespace {

using game::SelectMiniGameController;
using Tab = SelectMiniGameController::Tab;

// Opens the minigame hub over config tables rewritten in place and reads the outcome from its
// entry lists, tab areas, badges and scroll position. SetUp lays down a baseline of all switches
// on, level 15 and the draw tutorial done; a test then changes rows, switches or saved keys before
// it calls Open. Finished levels are recorded as keys such as "LevelMiniGame1" and
// "DrawCompleted1". Time moves through Frame and Wait, so the animation checks depend on the sum
// of waits since Open, including the one frame that Open itself runs.
class MiniGameHubTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        // Has to come first: the calls below dereference the config and data singletons without a
        // null check.
        PopupTest::SetUp();
        Switches(1, 1, 1, 1, 1);
        Level(15);
        Key(SelectMiniGameController::kTutorialDraw, 1);
    }
    static game::GameConfigManager& Config() { return *game::GameConfigManager::Instance(); }
    // For a tab's switch, 0 hides the button and 1 shows the tab; a pull-pin switch of 2 shows the
    // button without any content.
    static void Switches(int pull, int asmr, int draw, int runner, int endless) {
        game::TableGameConfig& c = Config().tableGameConfig;
        c.ShowPullpin = pull, c.ShowASMR = asmr, c.ShowDraw = draw, c.ShowRunner = runner,
        c.ShowEndless = endless;
    }
    static void Level(int level) {
        game::DataManager::GetInstance()->GetDataWorldmap(game::GameSetting::IDWorldMap).Level(level);
    }
    static void Key(const std::string& key, int value) {
        game::DataManager::GetInstance()->SetTutorial(key, value);
    }
    // Draw rows with these ids, all open at level 1.
    static void DrawRows(std::vector<int> ids) {
        auto& rows = Config().tableGameDraw.datas;
        rows.clear();
        for (int id : ids) {
            game::ItemGameDraw row;
            row.ID = id;
            row.LevelUnlock = 1;
            rows.push_back(row);
        }
    }
    // Pull-pin rows: (mode, level unlock), numbered in order.
    static void PinRows(std::vector<std::pair<int, int>> rows) {
        // The mode decides the list: rows of mode 1 become pull-pin entries and rows of mode 0
        // become ASMR entries. Both kinds share one running number, which also names their
        // "LevelMiniGame" key, so in {{1, 1}, {0, 1}} the ASMR level is number 2.
        auto& data = Config().tableGamePullPin.datas;
        data.clear();
        int n = 0;
        for (auto [mode, unlock] : rows) {
            game::ItemGamePullPin row;
            row.Level = ++n;
            row.LevelMode = n;
            row.ModePin = mode;
            row.LevelUnlock = unlock;
            data.push_back(row);
        }
    }
    // The last argument counts the hub's closing in `hidden`. The single frame afterwards means
    // that animations have already advanced by one step when a test gets the pointer.
    SelectMiniGameController* Open() {
        opener().InitUISelectMiniGame(nullptr, {}, nullptr, [this] { ++hidden; });
        Frame();
        return SelectMiniGameController::Instance();
    }
    static bool On(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool On(const engine::Handle<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }

    // Not reset by SetUp, so a test that calls SetUp again keeps the old count.
    int hidden = 0;
};

TEST_F(MiniGameHubTest, EntriesStopAtHospitalSixEndlessRowsAreUnboundAndEachListEndsComingSoon) {
    // The bound itself is still included: a row unlocking at `bound` gets an entry and one at
    // `bound + 1` does not.
    const int bound = game::GameSetting::TotalLevelHos(6);
    ASSERT_GT(bound, 0);
    DrawRows({1, 2, 3});
    Config().tableGameDraw.datas[2].LevelUnlock = bound + 1;
    // Rows 1 and 3 go to pull-pin, which makes three entries with the coming-soon one. Row 2 goes
    // to ASMR and row 4 is past the bound, which leaves two there.
    PinRows({{1, 1}, {0, 1}, {1, bound}, {0, bound + 1}});
    auto& endless = Config().tableGameMinigameEndLess.datas;
    endless.resize(2);
    // Far past the bound and still listed, as endless rows are not cut off: two rows and the
    // coming-soon entry make three.
    endless[1].LevelUnlock = {bound + 50};
    SelectMiniGameController* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->lstitemDraw.size(), 3u) << "two rows and the coming-soon entry";
    EXPECT_EQ(hub->lstitemPullPin.size(), 3u);
    EXPECT_EQ(hub->lstitemASMR.size(), 2u);
    EXPECT_EQ(hub->lstitemEndless.size(), 3u);
    for (const auto* list :
         {&hub->lstitemDraw, &hub->lstitemPullPin, &hub->lstitemASMR, &hub->lstitemEndless}) {
        ASSERT_FALSE(list->empty());
        engine::GameObject* last = list->back().Get();
        ASSERT_NE(last, nullptr);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(last->name().rfind("ComingSoon", 0), 0u) << last->name();
        EXPECT_EQ(last->GetSiblingIndex(), last->parent()->childCount() - 1)
            << "moved to the end of its view";
    }
    // The second pull-pin entry comes from table row 3: an entry keeps its row's number and is not
    // renumbered within its tab.
    EXPECT_EQ(hub->lstitemPullPin[1]->GetComponent<game::ItemPullPin>()->countItem, 3);
}

// The choice runs in steps: at level 20 with the draw tutorial not done, Draw opens; otherwise the
// first tab with news opens; without news, the first visible tab does. A switched-off tab gives no
// news, which is why the last case gets no pull-pin badge although level 1 is still open.
TEST_F(MiniGameHubTest, TheFirstTabFollowsTheSwitchesTheDrawTutorialAndTheNews) {
    struct Case {
        const char* name;
        int pull, asmr, draw, runner, endless;
        int level;
        bool drawTutorialDone;
        std::vector<int> completedPins;  // "LevelMiniGame" keys set
        bool expectTab;
        Tab tab;
        // Must hold four values in each row, because the HasTabNews check compares the whole
        // vector with four falses and a shorter one would count as news.
        std::vector<bool> badges;  // PullPin, ASMR, Draw, Endless
    };
    const std::vector<Case> cases = {
        {"all switched off", 0, 0, 0, 0, 0, 15, true, {}, false, Tab::PullPin, {false, false, false, false}},
        {"pull-pin news first", 1, 1, 1, 1, 1, 15, true, {}, true, Tab::PullPin, {true, true, true, false}},
        {"news on ASMR and Draw only",
         1,
         1,
         1,
         1,
         1,
         15,
         true,
         {1},
         true,
         Tab::ASMR,
         {false, true, true, false}},
        {"level 20 without drawing yet",
         1,
         1,
         1,
         1,
         1,
         20,
         false,
         {},
         true,
         Tab::Draw,
         {false, false, false, false}},
        {"no news: first visible tab",
         0,
         1,
         1,
         1,
         1,
         15,
         true,
         {2},
         true,
         Tab::ASMR,
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world, as the hub and the saved keys of the case before would
        // otherwise remain. The pair runs in this order because the framework has already called
        // SetUp once and will call TearDown after the last case.
        TearDown();
        SetUp();
        Switches(c.pull, c.asmr, c.draw, c.runner, c.endless);
        Level(c.level);
        Key(SelectMiniGameController::kTutorialDraw, c.drawTutorialDone ? 1 : 0);
        PinRows({{1, 1}, {0, 1}});
        DrawRows({1});
        // No endless rows means no endless news, so the fourth badge is false throughout the
        // table.
        Config().tableGameMinigameEndLess.datas.clear();
        for (int pin : c.completedPins) Key("LevelMiniGame" + std::to_string(pin), 1);
        // Only the no-news case needs the draw level done as well; the case with pin 1 done relies
        // on it being open for its Draw badge.
        if (c.completedPins == std::vector<int>{2}) Key("DrawCompleted1", 1);
        SelectMiniGameController* hub = Open();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(On(hub->btnPullPin), c.pull != 0);
        EXPECT_EQ(On(hub->btnRunner), c.runner != 0);
        const bool anyArea = On(hub->tabPullPin) || On(hub->tabASMR) || On(hub->tabDraw) ||
                             On(hub->tabRunner) || On(hub->tabEndless);
        EXPECT_EQ(anyArea, c.expectTab);
        if (c.expectTab) {
            EXPECT_EQ(hub->currentTab(), c.tab);
        }
        // The level 20 case opens straight on Draw, so its `badges` are not compared with the
        // hub's icons; they serve only the HasTabNews check below.
        if (c.level < 20) {
            EXPECT_EQ(On(hub->notiObjPullpin), c.badges[0]);
            EXPECT_EQ(On(hub->notiObjAsmr), c.badges[1]);
            EXPECT_EQ(On(hub->notiObjDraw), c.badges[2]);
            EXPECT_EQ(On(hub->notiObjEndless), c.badges[3]);
        } else {
            EXPECT_FALSE(On(hub->notiObjDraw)) << "the draw tab was just shown";
        }
        EXPECT_EQ(SelectMiniGameController::HasTabNews(), c.badges != std::vector<bool>(4, false));
    }
}

TEST_F(MiniGameHubTest, ASwitchOfTwoShowsTheButtonButNoEntriesAndNoContent) {
    Switches(2, 1, 1, 1, 1);
    PinRows({{1, 1}, {0, 1}});
    SelectMiniGameController* hub = Open();
    EXPECT_TRUE(On(hub->btnPullPin));
    EXPECT_EQ(hub->lstitemPullPin.size(), 1u) << "only the coming-soon entry";
    EXPECT_EQ(hub->currentTab(), Tab::ASMR) << "the empty tab has no news";
    // A tap still selects the empty tab: currentTab changes and the ASMR area closes, but no area
    // opens in its place.
    hub->btnPullPin->onClick.Emit();
    EXPECT_EQ(hub->currentTab(), Tab::PullPin);
    EXPECT_FALSE(On(hub->tabPullPin));
    EXPECT_FALSE(On(hub->tabASMR));
}

TEST_F(MiniGameHubTest, EntriesPopInOneAfterAnotherTheFifthFadingFromAThirdOfASecond) {
    DrawRows({1, 2, 3, 4});
    // With all four levels done there is no open level for the list to scroll to during the timing
    // checks.
    Key("DrawCompleted1", 1), Key("DrawCompleted2", 1), Key("DrawCompleted3", 1), Key("DrawCompleted4", 1);
    Switches(0, 0, 1, 0, 0);
    SelectMiniGameController* hub = Open();  // one frame has passed since the tab opened
    ASSERT_EQ(hub->currentTab(), Tab::Draw);
    ASSERT_EQ(hub->lstitemDraw.size(), 5u);
    engine::GameObject* first = hub->lstitemDraw[0].Get();
    // Four rows come first, so the fifth entry is the coming-soon one; it pops in like the others.
    engine::GameObject* fifth = hub->lstitemDraw[4].Get();
    auto* fade = fifth->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fifth->activeSelf());
    EXPECT_FLOAT_EQ(fifth->transform().localScale().x, 0);
    // With the frame from Open this is about 0.317 s, just short of the fifth entry's start at
    // 0.333 s. A longer wait here would break the zero-scale check.
    Wait(0.3f);
    EXPECT_GT(first->transform().localScale().x, 0) << "the first grows from 0.15 s";
    EXPECT_FLOAT_EQ(fifth->transform().localScale().x, 0);
    Wait(0.1f);  // 0.4 s
    EXPECT_GT(fifth->transform().localScale().x, 0);
    EXPECT_GT(fade->alpha(), 0);
    EXPECT_LT(fade->alpha(), 1) << "the fade lasts 0.25 s";
    // Grows to 1.025 by 0.55 s, then settles back to 1 with an overshoot below it.
    float most = 0, least = 2;
    for (float t = 0; t < 0.45f; t += 1.f / 60.f) {
        Frame();
        most = std::max(most, fifth->transform().localScale().x);
        // The low point is tracked only once the peak has passed 1.02; before that the growth from
        // 0 would count as the minimum. If the peak is never reached, `least` stays at 2 and the
        // check below fails.
        if (most > 1.02f) least = std::min(least, fifth->transform().localScale().x);
    }
    EXPECT_NEAR(most, 1.025f, 0.002f);
    EXPECT_LT(least, 1.f);
    EXPECT_FLOAT_EQ(fifth->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(fade->alpha(), 1);
    // Showing the tab again does not replay it.
    hub->ShowTabDraw();
    Frame();
    EXPECT_FLOAT_EQ(fifth->transform().localScale().x, 1);
}

TEST_F(MiniGameHubTest, TheListScrollsToTheFirstOpenLevelOnlyPastTheThird) {
    struct Case {
        int firstOpenId;
        bool scrolls;
    };
    for (const Case& c : {Case{5, true}, Case{3, false}}) {
        SCOPED_TRACE(c.firstOpenId);
        TearDown();
        SetUp();
        Switches(0, 0, 1, 0, 0);
        DrawRows({1, 2, 3, 4, 5, 6});
        // Finishes the levels before the wanted one, so for 5 the keys 1 to 4 are set and level 5
        // is the first open.
        for (int id = 1; id < c.firstOpenId; ++id) Key("DrawCompleted" + std::to_string(id), 1);
        SelectMiniGameController* hub = Open();
        engine::GameObject* content = hub->viewDraw->content()->gameObject();
        ASSERT_EQ(hub->itemScrollDraw->GetComponent<game::ItemDraw>()->idRank, c.firstOpenId);
        const float start = content->transform().localPosition().x;
        // With the frame from Open this comes to about 0.397 s, just inside the 0.4 s delay.
        Wait(0.38f);
        EXPECT_FLOAT_EQ(content->transform().localPosition().x, start) << "waits 0.4 s";
        Wait(0.1f);
        if (c.scrolls) {
            EXPECT_NE(content->transform().localPosition().x, start);
        }
        Wait(0.3f);  // halfway through a 0.625 s move: the list's own bounds pull back only after it
        if (c.scrolls) {
            // Scrolling on to later entries moves the content left, so x falls.
            EXPECT_LT(content->transform().localPosition().x, start - 300);
        } else {
            EXPECT_FLOAT_EQ(content->transform().localPosition().x, start);
        }
    }
}

TEST_F(MiniGameHubTest, ATabWithEveryLevelDoneHasNoScrollTargetAndNoNews) {
    Switches(1, 0, 0, 0, 0);
    PinRows({{1, 1}, {1, 1}});
    Key("LevelMiniGame1", 1), Key("LevelMiniGame2", 1);
    SelectMiniGameController* hub = Open();
    Wait(2);
    EXPECT_FALSE(hub->itemScrolPull);
    EXPECT_FALSE(hub->notiPullpin);
    // Without news the only visible tab still opens.
    EXPECT_EQ(hub->currentTab(), Tab::PullPin);
}

TEST_F(MiniGameHubTest, TheKeyUpdateMarksThePullPinLevelsBelowTheProgress) {
    // Progress 6 means that levels 1 to 5 are behind the player; level 6 is the current one and
    // must stay unmarked. The update is static and works here without an open hub.
    game::DataManager::GetDataModel()->currency.TotalLevelMiniGamePullPin(6);
    SelectMiniGameController::UpdateKeyMinigame();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(SelectMiniGameController::HasKey("LevelMiniGame" + std::to_string(n)));
    EXPECT_FALSE(SelectMiniGameController::HasKey("LevelMiniGame6"));
}

TEST_F(MiniGameHubTest, InstanceLivesWithTheHubAndPlayClosesIt) {
    // Asked before a hub has been opened, so the call must cope without an instance.
    EXPECT_FALSE(SelectMiniGameController::HasTabNews());
    PinRows({{1, 1}});
    SelectMiniGameController* hub = Open();
    ASSERT_NE(hub, nullptr);
    auto* entry = hub->lstitemPullPin[0]->GetComponent<game::ItemPullPin>();
    ASSERT_TRUE(entry->btnPlay);
    Wait(1);
    // Play closes the hub, so `hub` and `entry` must not be used after this; the callback count of
    // exactly 1 also rules out a second closing call.
    entry->btnPlay->onClick.Emit();
    Wait(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(SelectMiniGameController::Instance(), nullptr);
}

}  // namespace
}  // namespace hubtest
