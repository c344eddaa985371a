// Rectangles, their placement in the parent, and layout groups and fitters.
#include <functional>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using uitest::UiTest;

class RectLayoutTest : public UiTest {};

// With the match at 0 the width decides: 800 / 1600 = 0.5. The canvas then measures 1600 by 1200
// in its own units, and multiplied by the factor its corners come back to the 800 by 600 pixels of
// the screen.
TEST_F(RectLayoutTest, RootCanvasCoversTheScreenAtItsScale) {
    auto* canvas = MakeCanvas("C");
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1600, 1200};
    scaler->SetMatchWidthOrHeight(0);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(RectTransform::Of(canvas->gameObject())->size(), (Vec2{1600, 1200}));
    Vec2 corners[4];
    RectTransform::Of(canvas->gameObject())->GetScreenCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to fix the
    // whole rectangle.
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 800, 1e-3);
    EXPECT_NEAR(corners[2].y, 600, 1e-3);
}

TEST_F(RectLayoutTest, ScalerMatchesWidthHeightOrBetween) {
    // Stands alone without an object or a canvas: the computation needs just its settings and the
    // screen size passed in.
    engine::CanvasScaler s;
    s.referenceResolution = {1920, 1080};
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The first screen gives 960 / 1920 = 0.5 by width and 1080 / 1080 = 1 by height. Halfway
    // between is their geometric mean, the root of 0.5, and not the average 0.75. In the last case
    // both ratios are 2, so the match makes no difference.
    const Case cases[] = {{{960, 1080}, 0, 0.5f},
                          {{960, 1080}, 1, 1},
                          {{960, 1080}, 0.5f, 0.70710677f},
                          {{3840, 2160}, 0.3f, 2}};
    for (const Case& k : cases) {
        s.SetMatchWidthOrHeight(k.match);
        EXPECT_NEAR(s.ComputeScale(k.screen), k.scale, 1e-5) << k.match;
    }
}

// The scaler keeps the factor it worked out between frames: after kept frames a new screen size or
// setting must give the canvas the factor worked out afresh. The scaler comes before its canvas, which
// it must find when the canvas arrives.
TEST_F(RectLayoutTest, AKeptScaleFollowsTheScreenAndEverySetting) {
    using engine::ScaleMode;
    struct Case {
        const char* what;
        ScaleMode mode;
        std::function<void(engine::CanvasScaler&)> change;
    };
    const Case cases[] = {
        {"screen size", ScaleMode::ScaleWithScreenSize, [](auto&) { engine::Screen::SetSize(1024, 768); }},
        {"reference resolution", ScaleMode::ScaleWithScreenSize,
         [](auto& s) {
             s.referenceResolution = {400, 300};
         }},
        {"match", ScaleMode::ScaleWithScreenSize, [](auto& s) { s.SetMatchWidthOrHeight(1); }},
        {"mode", ScaleMode::ScaleWithScreenSize,
         [](auto& s) { s.uiScaleMode = ScaleMode::ConstantPixelSize; }},
        {"constant factor", ScaleMode::ConstantPixelSize, [](auto& s) { s.scaleFactor = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        auto* g = engine::GameObject::Create("C");
        auto* scaler = g->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        // The width gives 800 / 800 = 1 and the height 600 / 300 = 2. The two must differ, or the
        // case that changes the match would leave the factor as it was.
        scaler->referenceResolution = {800, 300};
        // Not used while the scaler follows the screen. It differs from the 1 the screen gives, so
        // switching the mode takes the factor from 1 to 2, and in constant mode a write of 3 is a
        // change as well.
        scaler->scaleFactor = 2;
        auto* canvas = g->AddComponent<engine::Canvas>();
        // Works the factor out from the present settings and screen at each call, so it serves as
        // the reference both before and after the change.
        const auto fresh = [&] {
            return scaler->ComputeScale(
                {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
        };
        Frame();
        // The second frame has nothing new to work out, so from here on the canvas runs on a kept
        // factor.
        Frame();
        ASSERT_EQ(canvas->scaleFactor(), fresh());
        const float before = canvas->scaleFactor();
        c.change(*scaler);
        Frame();
        // Makes sure the case tests something: with an unchanged factor a stale one would pass the
        // next check.
        EXPECT_NE(fresh(), before) << "the change does not change the factor";
        EXPECT_EQ(canvas->scaleFactor(), fresh());
    }
}

TEST_F(RectLayoutTest, AnchoredChildrenFollowTheirParentsEdges) {
    auto* canvas = MakeCanvas("C")->gameObject();
    auto* panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});
    auto* corner = MakeRect("Corner", panel->gameObject(), {0, 0}, {20, 20});
    // Both anchors on the parent's upper right corner pin the child there, and its anchored
    // position counts from that corner.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    auto* fill = MakeRect("Fill", panel->gameObject(), {0, 0}, {0, 0});
    fill->Stretch();
    // The offsets are measured from the anchors, so they come after the stretch. 5 in from each
    // edge makes the size 400 - 10 by 200 - 10.
    fill->SetOffsetMin({5, 5});
    fill->SetOffsetMax({-5, -5});

    // Local positions count from the panel's centre: the corner is at 200, 100 and 10 less each
    // way gives 190, 90. After the panel grows to 600 by 300 the same offset gives 290, 140.
    EXPECT_EQ(corner->gameObject()->transform().localPosition(), (Vec3{190, 90, 0}));
    EXPECT_EQ(fill->size(), (Vec2{390, 190}));
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{-10, -10}));
    EXPECT_EQ(corner->gameObject()->transform().localPosition(), (Vec3{290, 140, 0}));
    EXPECT_EQ(fill->size(), (Vec2{590, 290}));
    Vec3 world[4];
    fill->GetWorldCorners(world);
    // The panel's centre is at 400, 300 on screen, and half of the filled size of 590 by 290 is
    // 295 by 145.
    EXPECT_EQ(world[0], (Vec3{400 - 295, 300 - 145, 0}));
    EXPECT_EQ(world[2], (Vec3{400 + 295, 300 + 145, 0}));
}

// A stretched rectangle's size comes from the rectangles above it: asked before and after a change up
// its chain, it always answers for the chain as it is now.
TEST_F(RectLayoutTest, AStretchedSizeFollowsEveryChangeUpItsChain) {
    struct Chain {
        engine::GameObject* canvas;
        RectTransform* outer;  // 400 x 200
        RectTransform* inner;  // stretched inside the outer one, 10 in from each edge
        RectTransform* leaf;   // stretched inside the inner one, 20 narrower
    };
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
        // Width is 400 - 20 - 20 = 360 and height 200 - 20 - 0 = 180 at the start. The other cases
        // put their new numbers through the same sum.
        Vec2 leaf;
    };
    const Case cases[] = {
        {"nothing", [](Chain&) {}, {360, 180}},
        {"outer resized",
         [](Chain& c) {
             c.outer->SetSizeDelta({300, 100});
         },
         {260, 80}},
        {"inner anchors",
         [](Chain& c) {
             // The inner rectangle now spans just the right half of the outer one's 400: 200 - 20
             // = 180, and 20 less for the leaf gives 160. The height is untouched.
             c.inner->SetAnchors({0.5f, 0}, {1, 1});
         },
         {160, 180}},
        {"leaf size delta",
         [](Chain& c) {
             c.leaf->SetSizeDelta({-40, 0});
         },
         {340, 180}},
        {"inner moved under a wider parent",
         [](Chain& c) {
             // The new parent gives 600 - 20 - 20 = 560 by 100 - 20 = 80. The leaf itself is not
             // touched, so it has to notice that a rectangle above it changed parents.
             c.inner->gameObject()->SetParent(MakeRect("Wide", c.canvas, {0, 0}, {600, 100})->gameObject());
         },
         {560, 80}},
        {"inner moved under an object without a rectangle",
         [](Chain& c) { c.inner->gameObject()->SetParent(engine::GameObject::Create("Bare", c.canvas)); },
         {-40, -20}},
        {"outer's rectangle destroyed",
         [](Chain& c) {
             // Destroys the rectangle and keeps the object. With no parent rectangle the inner one
             // starts from a size of zero, leaving just the deltas: -20 - 20 = -40 and -20.
             // Negative sizes are kept and not cut off at zero.
             engine::Destroy(c.outer);
             Frame();  // and deleted
         },
         {-40, -20}},
        {"a rectangle given to a bare parent",
         [](Chain& c) {
             auto* bare = engine::GameObject::Create("Bare", c.canvas);
             c.inner->gameObject()->SetParent(bare);
             (void)c.leaf->size();
             // The leaf was measured just before, while the bare parent counted as zero. A
             // rectangle that appears there later must be picked up: 100 - 20 - 20 = 60 and 50 -
             // 20 = 30.
             RectTransform::Ensure(bare)->SetSizeDelta({100, 50});
         },
         {60, 30}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Clean();
        Chain c;
        c.canvas = MakeCanvas("C")->gameObject();
        c.outer = MakeRect("Outer", c.canvas, {0, 0}, {400, 200});
        c.inner = MakeRect("Inner", c.outer->gameObject(), {0, 0}, {0, 0});
        c.inner->Stretch();
        // On a stretched rectangle the size delta is added to the parent's size, so -20 leaves 10
        // free at each edge.
        c.inner->SetSizeDelta({-20, -20});
        c.leaf = MakeRect("Leaf", c.inner->gameObject(), {0, 0}, {0, 0});
        c.leaf->Stretch();
        c.leaf->SetSizeDelta({-20, 0});
        Frame();
        // Reads the size before the change, so that a remembered value exists which the change has
        // to outdate.
        EXPECT_EQ(c.leaf->size(), (Vec2{360, 180}));
        k.change(c);
        // Asked right after the change. Apart from the case that waits for a deletion, no frame
        // runs that could refresh the size.
        EXPECT_EQ(c.leaf->size(), k.leaf);
        EXPECT_EQ(c.leaf->rect().width, k.leaf.x);
        EXPECT_EQ(c.leaf->parentRect(), c.inner);
    }
}

TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* panel = MakeRect("Panel", MakeCanvas("C")->gameObject(), {0, 0}, {400, 200});
    auto* child = MakeRect("Child", panel->gameObject(), {0, 0}, {20, 20});
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({30, 40});
    child->gameObject()->transform().SetLocalPosition({-100, 0, 0});  // as a tween would
    // Anchored at the panel's lower left corner, -200, -100 from its centre, the child now sits at
    // -100, 0, which is 100, 100 away from that corner.
    EXPECT_EQ(child->anchoredPosition(), (Vec2{100, 100}));
    child->gameObject()->transform().SetPosition({400, 300, 0});  // world = screen in overlay mode
    // The world point 400, 300 is the panel's centre, so the distance from the corner is half the
    // panel, 200, 100.
    EXPECT_EQ(child->anchoredPosition(), (Vec2{200, 100}));
}

// A child's place follows its anchors: read once, then read again after a change anywhere that moves
// its anchor reference or its Transform, its Transform must be where the chain as it is now puts it.
TEST_F(RectLayoutTest, AReadPlaceFollowsEveryChangeUpItsChain) {
    struct Chain {
        engine::GameObject* canvas;
        RectTransform* outer;  // 400 x 200
        RectTransform* panel;  // stretched over the outer one
        RectTransform* child;  // anchored at the panel's lower left corner, 30, 40 from it
    };
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
        // The local position is the Transform's, counted from the parent's pivot; the anchored one
        // counts from the anchors. At the start the panel's lower left corner is at -200, -100,
        // and 30, 40 from it gives -170, -60.
        Vec2 local, anchored;
    };
    const Case cases[] = {
        {"nothing", [](Chain&) {}, {-170, -60}, {30, 40}},
        {"the outer one resized",
         [](Chain& c) {
             // The stretched panel shrinks along, its corner moves to -150, -50, and the same 30,
             // 40 from it lands at -120, -10.
             c.outer->SetSizeDelta({300, 100});
         },
         {-120, -10},
         {30, 40}},
        {"the panel's pivot",
         [](Chain& c) {
             // The parent's pivot is the origin of local positions. Once it is on the lower left
             // corner, it coincides with the child's anchors and both positions read 30, 40.
             c.panel->SetPivot({0, 0});
         },
         {30, 40},
         {30, 40}},
        {"the child's anchors",
         [](Chain& c) {
             c.child->SetAnchors({1, 1}, {1, 1});
         },
         {230, 140},
         {30, 40}},
        {"the child's anchors spread, then its pivot",
         [](Chain& c) {
             c.child->SetAnchors({0, 0}, {1, 0});
             (void)c.child->anchoredPosition();
             // Between spread anchors the reference point is taken at the child's own pivot. With
             // the pivot in the middle it is halfway along the panel's width; a pivot of 0 brings
             // it back to the left end, so the place is -170, -60 as before the change.
             c.child->SetPivot({0, 0});
         },
         {-170, -60},
         {30, 40}},
        {"its anchored position set",
         [](Chain& c) {
             c.child->SetAnchoredPosition({1, 2});
         },
         {-199, -98},
         {1, 2}},
        {"its offsets set",
         [](Chain& c) {
             // The child spans 20 to 40 across and 30 to 50 up from its anchors. Pulling the lower
             // corner to 0, 0 and keeping the upper one makes it 40 by 50, with its centre at 20,
             // 25.
             c.child->SetOffsetMin({0, 0});
         },
         {-180, -75},
         {20, 25}},
        {"its Transform moved",
         [](Chain& c) {
             // Works backwards: the new local position is taken over and the anchored one is
             // derived from it, 5 + 200 and 6 + 100.
             c.child->gameObject()->transform().SetLocalPosition({5, 6, 0});
         },
         {5, 6},
         {205, 106}},
        {"its Transform moved, read, then the outer one resized",
         [](Chain& c) {
             c.child->gameObject()->transform().SetLocalPosition({5, 6, 0});
             (void)c.child->anchoredPosition();
             // By now the move has been turned into an anchored position of 205, 106. The resize
             // must keep that and carry the child along with the corner: -150 + 205 = 55 and -50 +
             // 106 = 56.
             c.outer->SetSizeDelta({300, 100});
         },
         {55, 56},
         {205, 106}},
        {"the panel moved under a smaller rectangle",
         [](Chain& c) {
             // Stretched over 100 by 50, the panel has its corner at -50, -25, which puts the
             // child at -20, 15.
             c.panel->gameObject()->SetParent(MakeRect("Small", c.canvas, {0, 0}, {100, 50})->gameObject());
         },
         {-20, 15},
         {30, 40}},
        {"the panel's rectangle destroyed",
         [](Chain& c) {
             // With no rectangle on the parent the anchors have no extent to refer to and fall on
             // the parent's origin, so the local and the anchored position become equal.
             engine::Destroy(c.panel);
             Frame();  // and deleted
         },
         {30, 40},
         {30, 40}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Clean();
        Chain c;
        c.canvas = MakeCanvas("C")->gameObject();
        c.outer = MakeRect("Outer", c.canvas, {0, 0}, {400, 200});
        c.panel = MakeRect("Panel", c.outer->gameObject(), {0, 0}, {0, 0});
        c.panel->Stretch();
        c.child = MakeRect("Child", c.panel->gameObject(), {0, 0}, {20, 20});
        c.child->SetAnchors({0, 0}, {0, 0});
        c.child->SetAnchoredPosition({30, 40});
        Frame();
        EXPECT_EQ(c.child->anchoredPosition(), (Vec2{30, 40}));
        // The second read may be answered from what the first one kept, and must give the same
        // place.
        EXPECT_EQ(c.child->anchoredPosition(), (Vec2{30, 40}));
        k.change(c);
        EXPECT_EQ(c.child->anchoredPosition(), k.anchored);
        // Shows that the Transform has been brought up to date too, not just the anchored position
        // that was asked for first.
        EXPECT_EQ(c.child->gameObject()->transform().localPosition(), (Vec3{k.local.x, k.local.y, 0}));
        // Read again with nothing changed in between: the same answer.
        EXPECT_EQ(c.child->anchoredPosition(), k.anchored);
        EXPECT_EQ(c.child->gameObject()->transform().localPosition(), (Vec3{k.local.x, k.local.y, 0}));
    }
}

TEST_F(RectLayoutTest, ScreenPointsConvertToLocalPoints) {
    auto* panel = MakeRect("Panel", MakeCanvas("C")->gameObject(), {100, 50}, {200, 100});
    panel->gameObject()->transform().SetLocalScale({2, 2, 1});
    Vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*panel, {520, 370}, local));
    // The panel is centred at 500, 350 on screen, so the point is 20, 20 away from it. The scale
    // of 2 halves that to 10, 10 in the panel's own units.
    EXPECT_EQ(local, (Vec2{10, 10}));
    // Half the width is 100, doubled on screen to 200, so 199 is just inside and 201 just outside.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*panel, {500 + 199, 350}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*panel, {500 + 201, 350}));
}

TEST_F(RectLayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto* column = MakeRect("Column", MakeCanvas("C")->gameObject(), {0, 0}, {200, 400});
    auto* group = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the checks find 10 at the left, 20 at the top and
    // nothing added below.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    auto* a = MakeRect("A", column->gameObject(), {0, 0}, {50, 30});
    auto* b = MakeRect("B", column->gameObject(), {0, 0}, {50, 60});
    auto* hidden = MakeRect("Hidden", column->gameObject(), {0, 0}, {50, 500});
    // Inactive, and the next one is marked to be ignored. Both are 500 high and come before C, so
    // if either took part, C would be pushed far below its expected place.
    hidden->gameObject()->SetActive(false);
    auto* ignored = MakeRect("Ignored", column->gameObject(), {0, 0}, {50, 500});
    ignored->gameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    auto* c = MakeRect("C", column->gameObject(), {0, 0}, {50, 10});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    Vec3 wa[4], wb[4], wc[4];
    a->GetWorldCorners(wa);
    b->GetWorldCorners(wb);
    c->GetWorldCorners(wc);
    const float top = 300 + 200;  // the column's top edge on screen
    // Corner 1 is the upper left. From the top at 500 the tops come to 480, then 480 - 30 - 5 =
    // 445, then 445 - 60 - 5 = 380.
    EXPECT_FLOAT_EQ(wa[1].y, top - 20);
    EXPECT_FLOAT_EQ(wb[1].y, top - 20 - 30 - 5);
    EXPECT_FLOAT_EQ(wc[1].y, top - 20 - 30 - 5 - 60 - 5);
    EXPECT_FLOAT_EQ(wa[0].x, 300 + 10);
    // The column's 200 less 10 of padding on each side.
    EXPECT_EQ(a->size(), (Vec2{180, 30}));  // width controlled and expanded, height kept
    // Plain rectangles have no preferred width; heights are the children's own (not controlled).
    EXPECT_EQ(group->PreferredSize(), (Vec2{20, 20 + 30 + 5 + 60 + 5 + 10}));
}

TEST_F(RectLayoutTest, GridTakesColumnsFromItsConstraint) {
    auto* grid = MakeRect("Grid", MakeCanvas("C")->gameObject(), {0, 0}, {500, 500});
    auto* g = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = engine::GridConstraint::FixedColumnCount;
    struct Case {
        int children, columns, rows;
    };
    // The number of rows is rounded up: 7 children in 3 columns need a third row for the last one,
    // while 9 fill three rows exactly.
    for (const Case& k : {Case{3, 3, 1}, Case{7, 3, 3}, Case{9, 3, 3}}) {
        int cols = 0, rows = 0;
        g->constraintCount = 3;
        g->GridSize(k.children, cols, rows);
        EXPECT_EQ(cols, k.columns);
        EXPECT_EQ(rows, k.rows);
    }
    // The cells' own size of 1 by 1 must not matter, since the grid gives them its cell size.
    for (int i = 0; i < 4; ++i) MakeRect("Cell" + std::to_string(i), grid->gameObject(), {0, 0}, {1, 1});
    g->constraintCount = 3;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    auto* fourth = RectTransform::Of(grid->gameObject()->GetChild(3));
    Vec3 w[4];
    fourth->GetWorldCorners(w);
    EXPECT_EQ(fourth->size(), (Vec2{100, 50}));
    // The grid is 500 wide and centred at 400, so its left edge is at 150; its top is at 300 + 250
    // = 550.
    EXPECT_FLOAT_EQ(w[1].x, 150);       // second row, first column: left edge of the grid
    EXPECT_FLOAT_EQ(w[1].y, 550 - 60);  // one row (50) and its spacing (10) below the top
    // Three columns of 100 with two gaps of 10 make 320, and the two rows needed for four cells
    // make 50 + 10 + 50 = 110.
    EXPECT_EQ(g->PreferredSize(), (Vec2{320, 110}));
}

TEST_F(RectLayoutTest, FitterSizesToWrappedTextInTheSameFrame) {
    auto* box = MakeRect("Box", MakeCanvas("C")->gameObject(), {0, 0}, {200, 10});
    auto* text = box->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("one two three four five six seven eight nine ten");
    auto* fitter = box->gameObject()->AddComponent<engine::ContentSizeFitter>();
    // Only the height is fitted. The width stays at 200 and decides where the text wraps, and the
    // number of lines then decides the height.
    fitter->verticalFit = engine::FitMode::PreferredSize;
    // One call has to do both steps, the wrapping at the final width and the fitting of the
    // height, as no frame follows that could correct a height measured too early.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_FLOAT_EQ(box->size().x, 200);
    EXPECT_GT(box->size().y, 40);  // wrapped over several lines
    EXPECT_FLOAT_EQ(box->size().y, text->preferredHeight());
    EXPECT_GT(text->layout().lineCount, 1);
}

}  // namespace
