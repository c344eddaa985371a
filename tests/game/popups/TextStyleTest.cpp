// The named label looks: what each switch changes, the custom offsets, the seventh colour digit, free
// colours, and the re-application on a language change.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "game/core/EventDispatcher.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIConstants.h"

namespace {

using engine::Color;
using engine::Vec2;
using game::TextStyle;

// Unpacks 0xRRGGBB with full alpha: 0x035902 gives 3, 89 and 2, each divided by 255.
Color Hex(int rgb) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1};
}

// Needs no popup world: a single label in an otherwise empty world is enough. No frame is stepped
// in SetUp, so Apply must work before the component has started.
class TextStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // Text, outline and shadow are added before the style, so they are already there whenever
        // it looks for them.
        auto* object = engine::GameObject::Create("Label");
        text = object->AddComponent<engine::Text>();
        outline = object->AddComponent<engine::Outline>();
        shadow = object->AddComponent<engine::Shadow>();
        style = object->AddComponent<TextStyle>();
    }
    void TearDown() override { engine::World::Reset(); }
    void Apply(const std::string& name) { style->ChangeStyleText(name); }

    engine::Text* text = nullptr;
    engine::Outline* outline = nullptr;
    engine::Shadow* shadow = nullptr;
    TextStyle* style = nullptr;
};

TEST_F(TextStyleTest, TheTableHoldsEveryNamedStyle) {
    // Adding or dropping a named style means changing this number too.
    EXPECT_EQ(TextStyle::StyleNames().size(), 37u);
    Apply("ButtonGreen");
    EXPECT_EQ(text->font(), "FontUpgrade");
    EXPECT_EQ(text->color(), Color::White());
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectColor(), Hex(0x035902));
    EXPECT_EQ(outline->effectDistance(), (Vec2{1.5f, -1.5f}));
    EXPECT_EQ(shadow->effectDistance(), (Vec2{0, -1}));
    // A second style on the same label must replace both the font and the colour left by the
    // first.
    Apply("TextGray");
    EXPECT_EQ(text->font(), "ARIAL");
    EXPECT_EQ(text->color(), Hex(0x292929));
}

TEST_F(TextStyleTest, NoneChangesOnlyLineSpacingAndGeometryAlignment) {
    // A known style first, then a colour of the test's own, so that any repainting by "None" would
    // be visible.
    Apply("ButtonBlue");
    text->SetColor(Hex(0x123456));
    text->alignByGeometry = true;
    // The spacing held by the style reaches the text even under "None", but hasBestFit does not:
    // the text's own setting, off, stays.
    style->lineSpacing = 1.4f;
    style->hasBestFit = true;
    text->SetResizeTextForBestFit(false);
    Apply("None");
    EXPECT_FLOAT_EQ(text->lineSpacing(), 1.4f);
    EXPECT_FALSE(text->alignByGeometry);
    EXPECT_EQ(text->color(), Hex(0x123456));
    EXPECT_TRUE(outline->enabled());
    EXPECT_FALSE(text->resizeTextForBestFit());
}

TEST_F(TextStyleTest, CustomOffsetsKeepTheObjectsOwnExceptWhereTheRowSaysOtherwise) {
    struct Case {
        const char* style;
        bool custom;
        Vec2 outlineOffset;
    };
    // With the custom switch on, ButtonGreen keeps the object's {7, 7}, but TextFontIAP forces {1,
    // -1} instead. TextBuleOffer uses {0.2, -0.2} whether the switch is on or off.
    for (const Case& c :
         {Case{"ButtonGreen", true, {7, 7}}, Case{"ButtonGreen", false, {1.5f, -1.5f}},
          Case{"TextFontIAP", true, {1, -1}}, Case{"TextFontIAP", false, {2.5f, -2.5f}},
          Case{"TextBuleOffer", true, {0.2f, -0.2f}}, Case{"TextBuleOffer", false, {0.2f, -0.2f}}}) {
        style->customOutline = c.custom;
        // No expected row offset equals {7, 7}, so finding it shows that the object's own value
        // was kept.
        style->effectDistanceOutline = {7, 7};
        Apply(c.style);
        EXPECT_EQ(outline->effectDistance(), c.outlineOffset) << c.style << " custom " << c.custom;
    }
}

TEST_F(TextStyleTest, SeventhColourDigitIsIgnored) {
    Apply("HeaderPink");
    // Hex sets alpha to 1, so the comparison also shows that the extra digit does not leak into
    // the alpha.
    EXPECT_EQ(outline->effectColor(), Hex(0x7563ac));
    EXPECT_EQ(shadow->effectColor(), Hex(0x7563ac));
}

TEST_F(TextStyleTest, SwitchingToAPlainStyleTurnsTheEffectsOffAndBackOn) {
    Apply("ButtonBlue");
    // The plain style disables the two effects but leaves the components in place, so returning to
    // ButtonBlue can restore them along with their colour and offset.
    Apply("TextBlue");
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(shadow->enabled());
    EXPECT_EQ(text->color(), Hex(0x3760b5));
    Apply("ButtonBlue");
    EXPECT_TRUE(outline->enabled());
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(outline->effectColor(), Hex(0x033A89));
    EXPECT_EQ(outline->effectDistance(), (Vec2{1.5f, -1.5f}));
}

TEST_F(TextStyleTest, UnknownNameReappliesWhatTheFieldsHold) {
    // The three values below come from this style. The unknown name neither clears nor replaces
    // them; it just writes them to the label again, undoing the two manual changes.
    Apply("ButtonRed");
    text->SetColor(Hex(0x000000));
    outline->SetEnabled(false);
    Apply("NoSuchStyle");
    EXPECT_EQ(text->color(), Color::White());
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectColor(), Hex(0xAF1218));
}

TEST_F(TextStyleTest, FreeColoursDropTheStyle) {
    Apply("ButtonGreen");
    // The first colour goes to the text and the third to the shadow, while the outline is switched
    // off. Because typeText becomes "None", which leaves colours alone, applying the style again
    // would not bring the green look back.
    style->ChangeTextColor("FF0000", "", "00FF00");
    EXPECT_EQ(style->typeText, "None");
    EXPECT_EQ(text->color(), Hex(0xFF0000));
    EXPECT_FALSE(outline->enabled());
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(shadow->effectColor(), Hex(0x00FF00));
    EXPECT_EQ(shadow->effectDistance(), (Vec2{0, -1}));  // offsets stay
}

TEST_F(TextStyleTest, ALanguageChangeReappliesEveryLiveStyle) {
    // The name is set directly, without Apply, so the colour seen after the first frame can only
    // come from the component's own start.
    style->typeText = "ButtonYellow";
    engine::World::Step(1.f / 60.f);  // starts: applies and listens
    EXPECT_EQ(outline->effectColor(), Hex(0xae4700));
    // Painted over by hand, so that white afterwards shows the event had the style applied again.
    text->SetColor(Hex(0x101010));
    game::EventDispatcher::Instance().Dispatch(game::EventName::ChangeLanguage, std::any{});
    EXPECT_EQ(text->color(), Color::White());
    // Destruction takes effect on the next step. The component must have removed its listener by
    // then, or the next language change would call an object that is gone.
    engine::Destroy(style->gameObject());
    engine::World::Step(1.f / 60.f);
    EXPECT_EQ(game::EventDispatcher::Instance().ListenerCount(game::EventName::ChangeLanguage), 0);
}

TEST_F(TextStyleTest, YellowHeaderMovesWhenAsked) {
    // With isYellowText set before the style is applied, x is kept, y becomes 420 and z becomes 0.
    style->transform().SetLocalPosition({30, 10, 5});
    style->isYellowText = true;
    Apply("TextFontYellow");
    EXPECT_EQ(style->transform().localPosition(), (engine::Vec3{30, 420, 0}));
}

}  // namespace
