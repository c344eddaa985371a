// The shared display steps of popups: the borrowed main character, skeleton animations that must fit
// their skeleton, and the level caption.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Text.h"
#include "game/core/I18nExtension.h"
#include "game/profile/McFashions.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::PopWindowsBase;

// Turns an ordinary popup into one that can hold the main character's model. The model belongs to
// the opener and there is just one, so the tests follow its parent object to see who has it at the
// moment.
class PopupDisplayTest : public popuptest::PopupTest {
public:
    // A popup with a holder for the model, as the wardrobe's popups have.
    PopWindowsBase* PopupWithHolder(const char* name) {
        opener().InitUIDailyBonus();
        PopWindowsBase* popup = Top();
        // The name matters: while the model is lent out, popupMCCurrent holds the name of the
        // borrowing popup's object.
        popup->gameObject()->SetName(name);
        auto* holder = engine::GameObject::Create("objMcFashions", popup->gameObject());
        auto* point = engine::GameObject::Create("pointMove", popup->gameObject());
        // The height of 340 is where the model must stand once it is borrowed.
        point->transform().SetPosition({120, 340, 0});
        popup->objMcFashions = holder;
        popup->pointMove = point;
        return popup;
    }
    game::McFashions* model() { return opener()._McFashions.Get(); }
};

TEST_F(PopupDisplayTest, APopupBorrowsTheSharedModelAndGivesItBackWhenDestroyed) {
    ASSERT_NE(model(), nullptr);
    Frame();
    Frame();  // the opener's set-up dresses the model
    EXPECT_GE(model()->dressCount, 1);
    PopWindowsBase* popup = PopupWithHolder("Wardrobe");
    // Set 3 becomes the model's setId, and the base order 10 puts the model at 11, one above. The
    // flag is passed as true and checkSet still ends up false.
    popup->LoadMcFashions(true, 3, 10, "Idle");
    engine::GameObject* object = model()->gameObject();
    EXPECT_EQ(object->parent(), popup->objMcFashions.Get());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 80);
    EXPECT_NEAR(object->transform().position().y, 340, 1e-3f);
    EXPECT_EQ(model()->loadSkinMcFashion->sortingOrder(), 11);
    EXPECT_FALSE(model()->checkSet);  // the saved outfit, whatever the caller's flag
    EXPECT_EQ(model()->setId, 3);
    EXPECT_EQ(model()->loadSkinMcFashion->state()->GetCurrent(0)->animationName(), "Idle");
    EXPECT_EQ(PopWindowsBase::popupMCCurrent, "Wardrobe");

    // The model is a child of the popup's holder at this point and would be destroyed along with
    // it if it were not moved back to the opener first.
    popup->OnHide(true);
    Frame();  // released: the model is returned before the popup goes
    EXPECT_EQ(object->parent(), opener().gameObject());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(PopWindowsBase::popupMCCurrent, "");
}

TEST_F(PopupDisplayTest, GivingBackFromAPopupThatDidNotBorrowLeavesTheModel) {
    PopWindowsBase* lender = PopupWithHolder("Wardrobe");
    lender->LoadMcFashions(false, 0, 0, "Idle");
    opener().InitUIPiggyBank();
    // The top popup is now the piggy bank, which never borrowed the model, so its call must not
    // take it from the popup that did.
    Top()->LoadCLoseFashions();
    EXPECT_EQ(model()->gameObject()->parent(), lender->objMcFashions.Get());
}

TEST_F(PopupDisplayTest, AnimationsThatDoNotFitTheSkeletonAreRefused) {
    // The skeleton has two bones, numbered 0 and 1. "Open" uses both and a -1, which is accepted;
    // "Broken" asks for bone 2, one past the end.
    auto data = engine::SkeletonDataCache::From(engine::Json::parse(R"({
        "name": "Box", "bones": ["root", "lid"],
        "animations": {"Open": {"duration": 1, "bones": [0, 1, -1]}, "Broken": {"duration": 1, "bones": [2]}}})"));
    auto* object = engine::GameObject::Create("Box");
    auto* figure = object->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(data);
    figure->Initialize(true);
    PopWindowsBase::PlaySkeletonAnimation(figure, "Open", true);
    ASSERT_NE(figure->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "Open");
    // One name exists but does not fit and the other does not exist at all. "Open" stays current
    // after both, so a refused animation leaves the running one in place.
    for (const char* refused : {"Broken", "Missing"}) {
        PopWindowsBase::PlaySkeletonAnimation(figure, refused, false);
        EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "Open") << refused;
    }
    PopWindowsBase::PlaySkeletonAnimation(nullptr, "Open", true);  // an absent figure is skipped
}

TEST_F(PopupDisplayTest, LevelCaptionByTheKindOfLevel) {
    // The {[0]} in the term is where the level number goes, so level 12 reads "Level 12".
    engine::LocalizationManager::AddTerms("English", {{"Level_choose_db", "Level {[0]}"}});
    engine::LocalizationManager::SetCurrentLanguage("English");
    game::DataManager::GetDataModel()->GetDataWorldmap(1).Level(12);
    opener().InitUIDailyBonus();
    auto* label = engine::GameObject::Create("Caption", Top()->gameObject())->AddComponent<engine::Text>();
    struct Case {
        bool endless, miniEndless, rush;
        std::string caption;
    };
    // Expected captions come from the same lookup the game uses, so a change of wording does not
    // break the test.
    const auto term = [](const char* key) { return game::I18nExtension::GetTextI18n(key); };
    // Each of the three flags has its own caption when it is set alone. Endless together with
    // rush, the last case, matches none of them and the label keeps its text.
    for (const Case& c : {Case{false, false, false, "Level 12"},
                          Case{true, false, false, term("MapNavigation/Endless_Level")},
                          Case{false, true, false, term("MapNavigation/Minigame_Timeup")},
                          Case{false, false, true, term("EmergencyRush/Event_name1")},
                          Case{true, false, true, "unchanged"}}) {
        game::GameSetting::IsEndLess = c.endless;
        game::GameSetting::isMiniEndLess = c.miniEndless;
        game::GameSetting::isEmergencyRush = c.rush;
        // Written back before each call; otherwise the caption of the previous case could pass for
        // an untouched label.
        label->SetText("unchanged");
        Top()->LoadTextLevel(label);
        EXPECT_EQ(label->text(), c.caption);
    }
    game::GameSetting::isMiniEndLess = false;
    game::GameSetting::isEmergencyRush = false;
}

}  // namespace
