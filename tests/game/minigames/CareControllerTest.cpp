// The new care controller and bar: ranks saved as a JSON list and laid out on entry, completions
// that save a rank once, the end's timing to the host's win, and the bar's blocks, font and percentage
// by the steps done.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Prefs.h"
#include "engine/ui/TextEffect.h"
#include "game/minigames/care/CareController.h"
#include "game/popups/TextStyle.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

// Scenes are built by hand under an inactive root, so a test can fill in the public fields of the
// bar and controller before either is enabled. Activating root_ is the moment of entry: the bar
// refreshes and the controller reads its saved ranks. Whatever entry depends on, including the
// saved list, has to be in place before that call.
class CareControllerTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        root_ = engine::GameObject::Create("Scene");
        root_->SetActive(false);
    }
    // One block is made per entry of totals, and the block, its text and its icon share an index
    // across steps, txtStep and iconStep. Bar({3, 4, 5}) therefore gives three ranks and twelve
    // steps.
    game::TopbarMiniGame* Bar(std::vector<int> totals) {
        auto* bar = engine::GameObject::Create("Bar", root_)->AddComponent<game::TopbarMiniGame>();
        bar->iconStepRank = {engine::Sprite::Named("Sprites/MiniGameCare/step_ahead"),
                             engine::Sprite::Named("Sprites/MiniGameCare/step_current"),
                             engine::Sprite::Named("Sprites/MiniGameCare/step_done")};
        for (size_t i = 0; i < totals.size(); ++i) {
            engine::GameObject* block =
                engine::GameObject::Create("Step" + std::to_string(i), bar->gameObject());
            bar->steps.push_back(block);
            auto* text = engine::GameObject::Create("Text", block)->AddComponent<engine::Text>();
            text->gameObject()->AddComponent<engine::Shadow>();
            bar->txtStep.push_back(text);
            bar->iconStep.push_back(engine::GameObject::Create("Icon", block)->AddComponent<engine::Image>());
        }
        // The move comes after the loop because the loop still needs the size of totals.
        bar->totalStep = std::move(totals);
        bar->txtProcess =
            engine::GameObject::Create("Percent", bar->gameObject())->AddComponent<engine::Text>();
        return bar;
    }
    // Each list gets a single object, so one active flag stands for the whole list. The id picks
    // the saved entry: Controller(4) reads and writes "MiniGame4".
    game::MiniGamePlayController* Controller(int id) {
        auto* c =
            engine::GameObject::Create("Controller", root_)->AddComponent<game::MiniGamePlayController>();
        c->idMinigame = id;
        for (auto* list : {&c->lstHideStep1, &c->lstHideStep2, &c->lstHideStep3, &c->lstActiveStep2})
            list->push_back(engine::GameObject::Create("Part", root_));
        return c;
    }
    // One digit per list, in the order hide 1, hide 2, hide 3, active 2, with 1 for an object
    // switched on. "0110" means the first hide list and lstActiveStep2 are off.
    static std::string Shown(game::MiniGamePlayController& c) {
        std::string out;
        for (auto* list : {&c.lstHideStep1, &c.lstHideStep2, &c.lstHideStep3, &c.lstActiveStep2})
            out += list->front()->activeSelf() ? '1' : '0';
        return out;
    }

    engine::GameObject* root_ = nullptr;
};

// With ranks of 3, 4 and 5 steps, a total of 5 fills the first rank and leaves 2 for the second,
// hence "2/4", and 5 / 12 gives 41.666664% unrounded. A total of 3 closes the first rank exactly,
// so the second already counts as current.
TEST_F(CareControllerTest, TheBarShowsEachRankAndThePercentageInAFontByTheFraction) {
    struct Case {
        int total;
        const char* icons;     // per rank: 0 ahead, 1 current, 2 done
        const char* texts[3];  // "" hidden
        const char* style;
        const char* percent;
    };
    const Case cases[] = {
        {0, "100", {"0/3", "0/4", "0/5"}, "ButtonBlue", "0%"},
        {3, "210", {"", "0/4", "0/5"}, "ButtonBlue", "25%"},
        {5, "210", {"", "2/4", "0/5"}, "ButtonGreen", "41.666664%"},
        {12, "222", {"", "", ""}, "ButtonGreen", "100%"},
    };
    game::TopbarMiniGame* bar = Bar({3, 4, 5});
    root_->SetActive(true);
    EXPECT_EQ(bar->txtProcess->text(), "0%") << "refreshed with 0 when enabled";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        bar->UpdateProcess(c.total);
        for (int i = 0; i < 3; ++i) {
            const std::string names[] = {"step_ahead", "step_current", "step_done"};
            EXPECT_EQ(bar->iconStep[i]->sprite().ShortName(), names[c.icons[i] - '0']) << "rank " << i;
            engine::Text* text = bar->txtStep[i].Get();
            // A hidden text is compared as empty, whatever string it still holds.
            EXPECT_EQ(text->gameObject()->activeSelf() ? text->text() : "", c.texts[i]) << "rank " << i;
        }
        EXPECT_EQ(bar->txtProcess->gameObject()->GetComponent<game::TextStyle>()->typeText, c.style);
        EXPECT_EQ(bar->txtProcess->fontSize(), 20);
        EXPECT_EQ(bar->txtProcess->text(), c.percent);
    }
}

// The ranks add up to 0, so a plain division by the total has no usable result; the bar has to
// answer "0%" even when told of 2 steps.
TEST_F(CareControllerTest, ABarWhoseStepsSumToNothingShowsNothingDone) {
    game::TopbarMiniGame* bar = Bar({0, 0});
    root_->SetActive(true);
    bar->UpdateProcess(2);
    EXPECT_EQ(bar->txtProcess->text(), "0%");
}

// The second argument of SaveStepGame is the rank that the step closes, 0 for none. Each of the
// three calls raises idStepComplete, whether or not something is saved.
TEST_F(CareControllerTest, SavedRanksAreLaidOutOnEntryAndARankIsSavedOnce) {
    engine::Prefs::SetString("MiniGame4", "[1]");
    game::MiniGamePlayController* c = Controller(4);
    game::TopbarMiniGame* bar = Bar({1, 2});
    root_->SetActive(true);
    EXPECT_EQ(Shown(*c), "0110") << "one rank saved: its parts and the second rank's objects off";
    c->SaveStepGame(0.3f, 1);
    EXPECT_EQ(engine::Prefs::GetString("MiniGame4"), "[1]") << "saved on an earlier visit";
    EXPECT_EQ(c->idStepComplete, 1);
    // The step counter and the saved list are checked at once, but the bar follows after the 0.3
    // second delay. One step fills the first rank of 1, so the second reads "0/2".
    Wait(0.35f);
    EXPECT_EQ(bar->txtStep[1]->text(), "0/2") << "the bar took the step after its clip";
    c->SaveStepGame(0, 2);
    EXPECT_EQ(engine::Prefs::GetString("MiniGame4"), "[1,1]");
    c->SaveStepGame(0, 0);
    EXPECT_EQ(engine::Prefs::GetString("MiniGame4"), "[1,1]") << "a step closing no rank saves nothing";
    EXPECT_EQ(c->idStepComplete, 3);

    struct Layout {
        const char* saved;
        const char* shown;
    };
    // Two saved ranks leave the third hide list on, and three leave lstActiveStep2. Four ones, or
    // text that is not a list, leave all the parts as they were built.
    for (const Layout& l : {Layout{"[1,1]", "0010"}, Layout{"[1,1,1]", "0001"}, Layout{"[1,1,1,1]", "1111"},
                            Layout{"oops", "1111"}}) {
        SCOPED_TRACE(l.saved);
        TearDown();
        SetUp();
        engine::Prefs::SetString("MiniGame5", l.saved);
        game::MiniGamePlayController* again = Controller(5);
        root_->SetActive(true);
        EXPECT_EQ(Shown(*again), l.shown);
    }
}

}  // namespace
