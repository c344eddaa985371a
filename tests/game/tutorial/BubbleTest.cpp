// The speech bubble: its background fitted to the text, its arrow half a second after the show.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

using game::TutorialConversation;

TEST(BubbleHeight, FitsTheTextInBothLayouts) {
    struct Case {
        float h, own, v1, v2, v3, expected;
    };
    const Case cases[] = {
        {200, 100, 310, 500, 450, 450},  // layout 1, short text: the layout's height
        {200, 500, 310, 500, 450, 380},  // a background already taller: text + 180
        {400, 100, 310, 500, 450, 520},  // text + 120
        {600, 100, 310, 500, 450, 720},  // beyond 500: capped
        {100, 100, 180, 420, 304, 304},  // layout 2
        {300, 100, 180, 420, 304, 420}, {500, 100, 180, 420, 304, 640},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialConversation::NewHeight(c.h, c.own, c.v1, c.v2, c.v3), c.expected)
            << c.h << " " << c.v1;
}

class Bubble : public TutorialTest {
protected:
    TutorialConversation& bubble() { return *manager().tutorialConversation.Get(); }
    void Show(int typeClick) {
        ItemStepTutorial s = TapAnywhere();
        s.TypeClick = typeClick;
        game::ItemConversation talk;
        talk.I2KeyConversation = "TutorialGamePlay/Tut_Welcome";
        talk.Vector2Pos = {120, -80};
        s.conversation = talk;
        TutorialManage::TutorialMap = {Make(1, 2, "Talk", {s, TapAnywhere()})};
        manager().InitStepTutorial(true, 2, nullptr);
        ASSERT_TRUE(UntilShown());
    }
};

TEST_F(Bubble, TheArrowShowsHalfASecondAfterATapAnywhereStepAndNeverForATargetStep) {
    Show(1);
    ASSERT_TRUE(bubble().gameObject()->activeSelf());
    EXPECT_EQ(bubble().transform().localPosition().x, 120);
    engine::GameObject* arrow = bubble().Arrow();
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->activeSelf());
    RunFor(0.6f);
    EXPECT_TRUE(arrow->activeSelf());
    manager().StopOnTutorials();
    Show(2);
    RunFor(0.6f);
    EXPECT_FALSE(bubble().Arrow()->activeSelf());
}

// The welcome bubble shows the player's character beside it and a drawn arrow, not coloured blocks.
TEST_F(Bubble, TheFigureBesideTheBubbleAndItsArrowAreDrawn) {
    Show(1);
    RunFor(0.6f);
    engine::GameObject* figure = bubble().aniMCTut.Get();
    ASSERT_TRUE(figure && figure->activeInHierarchy());
    auto* character = figure->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(character) << "a block of colour stood there";
    EXPECT_TRUE(character->skeletonData());
    auto* arrow = bubble().Arrow()->GetComponent<engine::Image>();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->sprite().valid()) << "a plain square stood there";
}

TEST_F(Bubble, HiddenWithinHalfASecondTheArrowNeverShows) {
    Show(1);
    engine::GameObject* arrow = bubble().Arrow();
    RunFor(0.2f);
    manager().OnClick();  // the next step has no bubble
    RunFor(0.6f);
    EXPECT_FALSE(bubble().gameObject()->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
}  // namespace tutorial
