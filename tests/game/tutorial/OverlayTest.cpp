// The focus overlay: shapes and holes read back from the cover's material, markers placed by code and
// template, following, clearing, and codes that name nothing.
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/tutorial/UITutorialPlus.h"
#include "tests/game/tutorial/TutorialKit.h"

namespace tutorial {
namespace {

using game::Target;
using game::TutorialTarget;
using game::TypeTutorials;

// Builds a target from a marker template index and a position code. A non-zero follow asks for the
// marker to keep tracking its object, and a negative scale component mirrors the marker.
Target Mark(int templateIndex, int code, int follow = 0, std::vector<float> scale = {1, 1}) {
    Target t;
    t.idTarget = templateIndex;
    t.Pos = code;
    t.numPos = follow;
    t.Scale = std::move(scale);
    return t;
}

// Calls the overlay directly, without running a tutorial, and reads the results back from its
// material and markers. The tests move the template markers first and then set a shape, because
// the holes are cut where the markers stand at that moment.
class Overlay : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        target().gameObject()->SetActive(true);
    }
    engine::Material& material() { return *target()._material; }
    engine::GameObject* marker(int i) { return target().lstTarget[static_cast<std::size_t>(i)].Get(); }
    void PlaceMarker(int i, float x, float y) { marker(i)->transform().SetLocalPosition({x, y, 0}); }
    // The material's slider values are half extents measured from a hole's centre, so marker sizes
    // are halved before they are compared.
    engine::Vec2 HalfSize(int i) { return engine::RectTransform::Of(marker(i))->size() * 0.5f; }
};

TEST_F(Overlay, TwoSquareCutsItsHolesAtTemplatesFourAndSixWhereverTheyStand) {
    PlaceMarker(4, -300, 120);
    PlaceMarker(6, 250, -80);
    // Markers 4 and 6 are placed before this call, which takes both the centres and the sizes of
    // the holes from them.
    target().SetFocusTarget(TypeTutorials::TwoSquare);
    EXPECT_EQ(material().shader().name, target().shaderTwoSquare.name);
    EXPECT_EQ(material().GetVector("_Center1"), (engine::Vector4{-300, 120, 0, 0}));
    EXPECT_EQ(material().GetVector("_Center2"), (engine::Vector4{250, -80, 0, 0}));
    EXPECT_NEAR(material().GetFloat("_SliderX1"), HalfSize(4).x, 0.5f);
    EXPECT_NEAR(material().GetFloat("_SliderY2"), HalfSize(6).y, 0.5f);
    EXPECT_EQ(material().GetFloat("_CornerRadius"), 50);
    EXPECT_EQ(material().HoleCount(), 2);
}

TEST_F(Overlay, AShapeAboveSixChangesOnlyTheStoredShapeAndClearingKeepsHoleTwo) {
    PlaceMarker(0, 10, 20);
    PlaceMarker(1, -40, 60);
    target().SetFocusTarget(TypeTutorials::TwoCircle);
    // Kept before the shape changes, so that it can be compared after OnClear.
    const float hole2 = material().GetFloat("_SliderX2");
    // 9 is stored as the type, but no branch applies it: the shader of the last valid shape,
    // TwoCircle, stays in use.
    target().SetFocusTarget(9);
    EXPECT_EQ(static_cast<int>(target().type), 9);
    EXPECT_EQ(material().shader().name, target().shaderTwoCircle.name);
    target().OnClear();
    EXPECT_EQ(material().GetFloat("_SliderX1"), 0);
    EXPECT_EQ(material().GetFloat("_SliderY1"), 0);
    // Clearing shrinks only the first hole to zero. The check that hole2 is above 0 gives this
    // comparison its meaning, since two zeros would also be equal.
    EXPECT_EQ(material().GetFloat("_SliderX2"), hole2);
    EXPECT_GT(hole2, 0);
}

TEST_F(Overlay, MarkerOffsetsFollowTheTemplateAndCodeTables) {
    struct Case {
        int templateIndex, code;
        std::vector<float> scale;
        engine::Vec2 shift;
    };
    // A shift is the template's rule plus the code's rule, unless a row says that one of them ends
    // the calculation. Template 3 with code 96 gives -200 + 40 = -160. Flipping y on template 3
    // swaps its -200 for +230, so code 50 ends at 230 - 90 = 140.
    const Case cases[] = {
        {4, 71, {1, 1}, {0, 270}},      // template 4: its own rule, no code rule after
        {2, 71, {1, 1}, {-20, 10}},     // template 2 by code, then nothing for code 71
        {3, 24, {1, 1}, {0, -230}},     // up arrow: -200, code 24 -30
        {3, 50, {1, -1}, {40, 140}},    // down arrow: +230, code 50 +40 -90
        {0, 24, {1, 1}, {0, -50}},      // no template rule; code 24 on template 0
        {5, 91, {-1, 1}, {350, -150}},  // template 5 mirrored: straight to the end
        {3, 96, {1, 1}, {0, -160}},     // code 96: +40 and no further rule
        {6, 146, {1, 1}, {0, -330}},    // template 6 then code 146
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.templateIndex) + "/" + std::to_string(c.code));
        // Starting from the origin makes the returned position equal to the shift itself.
        const engine::Vec2 moved =
            TutorialTarget::LocalAdjusted(c.code, Mark(c.templateIndex, c.code, 0, c.scale), {0, 0});
        EXPECT_NEAR(moved.x, c.shift.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.shift.y, 1e-3f);
    }
}

TEST_F(Overlay, CodesThatNameNothingGiveTheOverlayItself) {
    // 0 and 164 lie just outside the range of 1 to 163 that DataTest allows, and 27, 40 and 134
    // are its gaps. 46 is inside the range and still ends at the overlay here. The fallback is an
    // object and not null.
    for (int code : {0, 164, -5, 27, 40, 134, 46})
        EXPECT_EQ(target().GetPos(code), target().gameObject()) << code;
}

TEST_F(Overlay, OnlyTheLastTargetOfAStepIsFollowedAndAStepWithoutTargetsStopsIt) {
    ItemStepTutorial step;
    step.numTypeTarget = 1;
    // The same two targets are tried in both orders. Here the following one comes first and the
    // later target, which does not follow, turns it off; swapped, following stays on.
    step.LstTarget = {Mark(0, 73, 1), Mark(2, 73, 0)};
    target().OnSetTarget(&step);
    EXPECT_FALSE(target().isRealtimeTarget);
    step.LstTarget = {Mark(2, 73, 0), Mark(0, 73, 1)};
    target().OnSetTarget(&step);
    EXPECT_TRUE(target().isRealtimeTarget);
    EXPECT_TRUE(marker(0)->activeSelf());
    // The type can only be read after a full frame, because the shape is not applied within
    // OnSetTarget.
    Frame();
    EXPECT_EQ(static_cast<int>(target().type), 1) << "the shape is set at the end of the frame";
    target().StopFollowing();
    EXPECT_FALSE(target().isRealtimeTarget);
}

TEST_F(Overlay, AnIndexPastTheTemplatesPlacesNoMarker) {
    ItemStepTutorial step;
    // The size of the list is the first invalid index, so this tests the exact edge.
    step.LstTarget = {Mark(static_cast<int>(target().lstTarget.size()), 73)};
    target().OnSetTarget(&step);
    // No marker at all may be on, which also rules out falling back to the last template.
    for (const auto& m : target().lstTarget) EXPECT_FALSE(m.Get()->activeSelf());
}

}  // namespace
}  // namespace tutorial

namespace tutorial {
namespace {

TEST_F(TutorialTest, TheStandAloneMaskCutsNinetyPercentOfItsFocusImage) {
    engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
    engine::RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* focus = engine::GameObject::Create("Focus", canvas);
    auto* rect = engine::RectTransform::Ensure(focus);
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({100, 50});
    auto* image = focus->AddComponent<engine::Image>();
    engine::GameObject* cover = engine::GameObject::Create("Cover", canvas);
    // The cover stays inactive until imgFocus is assigned, so that the mask already has its focus
    // image when activation starts it.
    cover->SetActive(false);
    engine::RectTransform::Ensure(cover)->Stretch();
    cover->AddComponent<engine::Image>();
    auto* mask = cover->AddComponent<game::UITutorialPlus>();
    mask->imgFocus = image;
    cover->SetActive(true);
    Frame();
    ASSERT_TRUE(mask->_material);
    EXPECT_EQ(mask->_material->shader().name, "UI/Mask_Circle");
    const engine::Vector4 centre = mask->_material->GetVector("_Center0");
    // Focus and Cover are children of the same canvas and the cover is stretched over it, so the
    // focus image's local position can be compared directly with the hole's centre.
    const engine::Vec3 at = focus->transform().localPosition();
    EXPECT_NEAR(centre.x, at.x, 0.5f);
    EXPECT_NEAR(centre.y, at.y, 0.5f);
    // Half of the 200 by 100 image is 100 by 50, and ninety percent of that is 90 by 45. This
    // shader's properties are spelled _Silder, unlike the overlay's _Slider, and must be looked up
    // exactly so.
    EXPECT_NEAR(mask->_material->GetFloat("_SilderX0"), 90, 0.5f);
    EXPECT_NEAR(mask->_material->GetFloat("_SilderY0"), 45, 0.5f);
}

}  // namespace
}  // namespace tutorial
