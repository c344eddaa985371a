// The care manager's hint hand over a tap list by the points' clear and complete flags, and the old
// bar's percentage with the best one kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/minigames/care/BabyCare.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

// A manager with three points in its first tap list is built under an inactive root, so tests can
// still change lists and counters before activating it. Activation also starts a hint of its own,
// which a test must let pass before it asks for another.
class CareManagerTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        root_ = engine::GameObject::Create("Scene");
        root_->SetActive(false);
        manager_ = engine::GameObject::Create("Manager", root_)->AddComponent<game::MiniGameManager>();
        manager_->animHand = engine::GameObject::Create("Hand", root_);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = engine::GameObject::Create("P" + std::to_string(i), root_);
            // The points stand at x 100, 200 and 300, so the hand's x alone tells which one it was
            // sent to.
            object->transform().SetPosition({100.f * (i + 1), 0, 0});
            auto* p = object->AddComponent<game::CsMinigameBaby3>();
            p->btnClick = engine::GameObject::Create("Button", object)->AddComponent<engine::Button>();
            // Buttons start disabled, so one found enabled later was enabled by the hint.
            p->btnClick->SetInteractable(false);
            manager_->lstCLick1.push_back(p);
        }
    }
    game::PointClickBase& At(int i) { return *manager_->lstCLick1[i].Get(); }

    engine::GameObject* root_ = nullptr;
    game::MiniGameManager* manager_ = nullptr;
};

// While the last point is not clear, the hint takes the first point that is neither clear nor
// complete. Once the last is clear, only the complete flag counts, so a clear but incomplete first
// point is hinted again. A last point with both flags ends the list, even if earlier points are
// still waiting.
TEST_F(CareManagerTest, TheHintGoesToTheFirstPointByTheFlagsOrStaysHidden) {
    struct Flags {
        bool clear, complete;
    };
    struct Case {
        const char* name;
        Flags points[3];
        std::optional<int> hinted;
    };
    const Case cases[] = {
        {"all waiting", {{0, 0}, {0, 0}, {0, 0}}, 0},
        {"the first done", {{1, 1}, {0, 0}, {0, 0}}, 1},
        {"last clear: the first not complete, clear or not", {{1, 0}, {0, 1}, {1, 0}}, 0},
        {"last clear, first complete", {{0, 1}, {1, 0}, {1, 0}}, 1},
        {"a clear point is passed while the last is not", {{1, 0}, {0, 0}, {0, 0}}, 1},
        {"the last clear and complete: done", {{0, 0}, {0, 0}, {1, 1}}, std::nullopt},
        {"all complete, none clear", {{0, 1}, {0, 1}, {0, 1}}, std::nullopt},
    };
    root_->SetActive(true);
    Wait(0.6f);  // the first hint, from enabling
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) {
            // The same three points serve every case, so flags and buttons are both reset; a
            // button left on by the previous hint would spoil the check that exactly one is
            // enabled.
            At(i).isClear = c.points[i].clear, At(i).isComplete = c.points[i].complete;
            At(i).btnClick->SetInteractable(false);
        }
        // The hand is switched on first, so finding it off afterwards proves that SetHand hid it.
        manager_->animHand->SetActive(true);
        manager_->SetHand(0.2f);
        EXPECT_FALSE(manager_->animHand->activeSelf()) << "hidden while it waits";
        Wait(0.25f);
        ASSERT_EQ(manager_->animHand->activeSelf(), c.hinted.has_value());
        if (!c.hinted) continue;
        EXPECT_EQ(manager_->animHand->transform().position().x, 100.f * (*c.hinted + 1));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i).btnClick->interactable(), i == *c.hinted);
    }
}

TEST_F(CareManagerTest, TheOldBarShowsTheCutPercentageAndKeepsTheBest) {
    auto* bar = engine::GameObject::Create("Bar", root_)->AddComponent<game::TopbarMiniGameOld>();
    bar->txtProcess = engine::GameObject::Create("Text", bar->gameObject())->AddComponent<engine::Text>();
    // The list is filled to eight entries by repeating the three points, since the length is what
    // the percentage is divided by. With 2 + 1 steps done, 3 / 8 is 37.5%, which is cut to 37 and
    // not rounded to 38.
    for (int i = 0; i < 5; ++i) manager_->lstPointRank.push_back(manager_->lstCLick1[i % 3]);
    manager_->lstPointRank.resize(8, manager_->lstCLick1[0]);
    root_->SetActive(true);
    game::DataManagerBase& store = game::DataManager::GetInstance()->Model().tutorial;
    const std::string key = game::TopbarMiniGameOld::BestKey();
    manager_->stepComplete1 = 2, manager_->stepComplete2 = 1;
    bar->DeLayUpdate(0.3f);
    // The delay is 0.3 seconds: at 0.25 nothing is stored yet, and at 0.35 both text and best are
    // there.
    Wait(0.25f);
    EXPECT_EQ(store.GetFloat(key, 0), 0.f) << "after its wait";
    Wait(0.1f);
    EXPECT_EQ(bar->txtProcess->text(), "37%");
    EXPECT_EQ(store.GetFloat(key, 0), 37.f);
    // A stored 50 must survive a refresh at 37, while the text goes on showing the present
    // progress.
    store.SetFloat(key, 50);
    bar->UpdateProcess();
    EXPECT_EQ(store.GetFloat(key, 0), 50.f) << "a higher best is kept";
    EXPECT_EQ(bar->txtProcess->text(), "37%");
}

TEST_F(CareManagerTest, TheOldControllerMakesTheBarAndLaysItsGroupsOutByStepin) {
    struct Case {
        int stepin;
        const char* shown;  // blocks 1..4 then separators 1..3, 1 shown
    };
    // Stepin is the number of groups shown, with one separator fewer than blocks: 2 gives "1100"
    // and then "100". The value 0 shows everything, just like 4.
    const Case cases[] = {{1, "1000000"}, {2, "1100100"}, {3, "1110110"}, {4, "1111111"}, {0, "1111111"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepin);
        TearDown();
        SetUp();
        manager_->Stepin = c.stepin;
        // The first group has three points, the second one, and the third and fourth none. Only
        // the first group's points count for the percentage, so one finished step gives 1 / 3, cut
        // to "33%".
        manager_->lstCLick2 = {manager_->lstCLick1[0]};
        manager_->lstPointRank = manager_->lstCLick1;
        manager_->stepComplete1 = 1;
        engine::GameObject::Create("Controller", root_)->AddComponent<game::MiniGamePlayControllerOld>();
        root_->SetActive(true);
        game::TopbarMiniGameOld* bar = game::TopbarMiniGameOld::Instance();
        ASSERT_NE(bar, nullptr) << "made from its template";
        // The layout runs a little after activation and resets the first text to "0/3", although
        // one step is already counted. The explicit UpdateProcess below then brings it to "1/3".
        Wait(0.15f);
        std::string shown;
        for (const auto* o : {&bar->Step1, &bar->Step2, &bar->Step3, &bar->Step4, &bar->imgproces1,
                              &bar->imgprocess2, &bar->imgprocess3})
            shown += (*o)->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(bar->txtStep1->text(), "0/3") << "laid out after the refresh";
        EXPECT_EQ(bar->iconStep1->sprite().ShortName(), "step_current");
        EXPECT_EQ(bar->iconStep2->sprite().ShortName(), "step_ahead");
        bar->UpdateProcess();
        EXPECT_EQ(bar->txtStep1->text(), "1/3");
        EXPECT_EQ(bar->txtProcess->text(), "33%");
        EXPECT_FALSE(bar->txtStep3->gameObject()->activeSelf()) << "an empty list counts as done";
        EXPECT_EQ(bar->iconStep3->sprite().ShortName(), "step_done");
    }
}

}  // namespace
