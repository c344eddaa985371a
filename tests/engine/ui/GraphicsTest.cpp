// What graphics put into the frame: fills, custom shapes, shine bands, shadows.
#include <algorithm>
#include <cmath>

#include "engine/render/ScreenView.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshElement.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/TextEffect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::Vec2;

// A triangle over the top-left half, written in content coordinates (y down).
class Corner final : public engine::ComponentOf<Corner, engine::MeshElement> {
public:
    // The vertices are placed from `size`, the element's own extent, so the triangle follows the
    // rectangle it is attached to. For the 100 by 50 rectangle used below, c is written at (0,
    // 50), which is the bottom-left corner because content y grows downwards.
    void GenerateVisualContent(engine::MeshWriter& w, Vec2 size) const override {
        const engine::Color red{1, 0, 0, 1};
        w.Reserve(3, 3);
        const int a = w.Vertex({0, 0}, red), b = w.Vertex({size.x, 0}, red), c = w.Vertex({0, size.y}, red);
        w.Triangle(a, b, c);
    }
};

class GraphicsTest : public uitest::UiTest {
protected:
    // Items drawn for one object in the last frame (the renderer has no backend: items only).
    static std::vector<engine::DrawItem> Frame1() {
        // `LastFrame()` holds whatever the whole scene drew, so the item counts asserted in the
        // tests hold only while the scene contains nothing else that draws. The vector is returned
        // by value: a caller's copy stays as it was after a setter, and the tests call this again
        // to see a change.
        Frame();
        return engine::Renderer::LastFrame().items();
    }
    static std::pair<float, float> XRange(const engine::DrawItem& item) {
        // The bounds start inverted, so an item without vertices gives a low of 1e9 and a high of
        // -1e9 rather than a plausible range.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : item.vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        return {lo, hi};
    }
};

// The bar is 200 wide and centred on x = 400, so it spans 300 to 500. A share of 0.25 is 50 units:
// 300 to 350 from origin 0, and 450 to 500 once origin 1 measures from the right edge.
TEST_F(GraphicsTest, HorizontalFillCoversItsShareFromTheOrigin) {
    auto* img = MakeRect("Bar", MakeCanvas("C")->gameObject(), {0, 0}, {200, 20})
                    ->gameObject()
                    ->AddComponent<engine::Image>();
    img->SetType(engine::ImageType::Filled);
    img->SetFillAmount(0.25f);
    auto items = Frame1();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(XRange(items[0]).first, 300);
    EXPECT_FLOAT_EQ(XRange(items[0]).second, 350);
    img->SetFillOrigin(1);
    items = Frame1();
    EXPECT_FLOAT_EQ(XRange(items[0]).first, 450);
    img->SetFillAmount(0);
    // An amount of zero must give no item at all, not an item with empty geometry, so the whole
    // list is checked.
    EXPECT_TRUE(Frame1().empty());
}

// Whether a point lies in one of an item's triangles (edges included; triangles without area cover nothing).
bool Covers(const engine::DrawItem& item, Vec2 p) {
    // Twice the signed area of the triangle a, b, q. Its sign tells on which side of the line from
    // a to b the point q lies, and it is zero on the line itself.
    auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (std::size_t t = 0; t + 2 < item.indices.size(); t += 3) {
        const Vec2 a = item.vertices[item.indices[t]].position,
                   b = item.vertices[item.indices[t + 1]].position,
                   c = item.vertices[item.indices[t + 2]].position;
        // A triangle collapsed to a single point gives zero for all three sides whatever p is, and
        // would pass the test below as covering everything. The limit compares twice the area,
        // since that is what `side` returns.
        if (std::abs(side(a, b, c)) < 1e-3f) continue;
        const float u = side(a, b, p), v = side(b, c, p), w = side(c, a, p);
        // Both signs are accepted because the winding of the triangles is not fixed: p is inside
        // when the three sides agree, whichever way round the corners run.
        if ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0)) return true;
    }
    return false;
}

// One bar taken from picture to picture through the ways of filling, each picture drawn right after the
// one before: what it covers is its share, measured from its origin, and nothing of the last picture.
TEST_F(GraphicsTest, AFillCoversItsShareAsItsAmountMethodAndOriginChange) {
    using engine::FillMethod;
    struct Case {
        FillMethod method;
        int origin;
        // Read by the radial cases only; the straight fills give the same result for either value.
        bool clockwise;
        float amount;
    };
    // The order is part of the test, since one image passes through all the cases without being
    // rebuilt. It takes in a radial fill that shrinks from 0.9 to 0.2, changes of origin and
    // direction, a full circle, and a return from radial to horizontal, where triangles left from
    // the picture before would show.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f},  {FillMethod::Horizontal, 1, true, 0.3f},
        {FillMethod::Vertical, 0, true, 0.7f},    {FillMethod::Vertical, 1, true, 0.25f},
        {FillMethod::Radial360, 0, true, 0.9f},   {FillMethod::Radial360, 0, true, 0.2f},
        {FillMethod::Radial360, 1, false, 0.6f},  {FillMethod::Radial360, 2, true, 0.35f},
        {FillMethod::Radial360, 3, false, 0.75f}, {FillMethod::Radial360, 3, true, 0.5f},
        {FillMethod::Radial360, 0, true, 1},      {FillMethod::Horizontal, 0, true, 0.55f},
    };
    const Vec2 size{200, 100};
    auto* img = MakeRect("Bar", MakeCanvas("C")->gameObject(), {0, 0}, size)
                    ->gameObject()
                    ->AddComponent<engine::Image>();
    img->SetType(engine::ImageType::Filled);
    const float pi = 3.14159265f;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "method " << static_cast<int>(k.method) << " origin " << k.origin
                     << (k.clockwise ? " clockwise " : " counter-clockwise ") << k.amount);
        img->SetFillMethod(k.method);
        img->SetFillOrigin(k.origin);
        img->SetFillClockwise(k.clockwise);
        img->SetFillAmount(k.amount);
        const auto items = Frame1();
        ASSERT_EQ(items.size(), 1u);
        int checked = 0;
        // The grid has 20 by 10 points, 200 in all, each at least 5 units inside the bar's edges.
        // None falls on the centre, where the angle used for radial fills would have no meaning.
        for (float x = -95; x < 100; x += 10)
            for (float y = -45; y < 50; y += 10) {
                const Vec2 q{x, y};           // from the bar's centre
                float along = 0, margin = 1;  // how far into the fill the point lies, as a share of it
                if (k.method == FillMethod::Horizontal) {
                    // Origin 0 measures from the left edge and origin 1 from the right. With
                    // origin 0 and amount 0.3, x = -45 gives (−45 + 100) / 200 = 0.275 and is
                    // covered, while x = -35 gives 0.325 and is not.
                    along = (k.origin == 1 ? size.x / 2 - x : x + size.x / 2) / size.x;
                    margin = 1 / size.x;
                } else if (k.method == FillMethod::Vertical) {
                    // Positions have y growing upwards, so origin 0 measures from the bottom and
                    // origin 1 from the top. For origin 1 and amount 0.25 the row y = 25 gives
                    // exactly 0.25, lies on the fill's edge and is left out by the margin.
                    along = (k.origin == 1 ? size.y / 2 - y : y + size.y / 2) / size.y;
                    margin = 1 / size.y;
                } else {
                    // Origins step by a quarter turn: 0 starts at the bottom (-90 degrees), 1 at
                    // the right (0), 2 at the top (90) and 3 at the left (180).
                    const float start = (-90 + 90 * k.origin) * pi / 180;
                    // Angles from `atan2` grow counter-clockwise, so a clockwise sweep is the
                    // start minus the point's angle. From origin 0, the point (-45, -45) is at
                    // -135 degrees, so it has turned 45 degrees and its share is 0.125.
                    float turn = k.clockwise ? start - std::atan2(y, x) : std::atan2(y, x) - start;
                    // `fmod` keeps the sign of its first argument, and the raw turn can be as low
                    // as -2 pi. Adding two full turns first keeps it positive: a turn of -45
                    // degrees becomes 315, a share of 0.875, not a negative share that would
                    // always count as covered.
                    turn = std::fmod(turn + 4 * pi, 2 * pi);
                    along = turn / (2 * pi);
                    margin = 2.f / 360;
                }
                // Right at the fill's edge rounding may decide either way, so points within the
                // margin are not judged. A full fill has no such edge, so there each grid point is
                // checked.
                if (k.amount < 1 && std::abs(along - k.amount) < margin) continue;
                ++checked;
                EXPECT_EQ(Covers(items[0], kCentre + q), along < k.amount) << "at " << x << ", " << y;
            }
        // Guards against the margin hiding a failure: at least 151 of the 200 points must really
        // have been compared.
        EXPECT_GT(checked, 150);
    }
}

// A view that zooms and pans the world onto the screen, as a camera does.
class ZoomView final : public engine::ComponentOf<ZoomView>, public engine::ScreenView {
public:
    const char* TypeName() const override { return "ZoomView"; }
    // The world z plays no part. With zoom 2 and offset (400, 300), the world point (10, 20) lands
    // at (420, 340).
    Vec2 WorldToScreenPoint(engine::Vec3 world) const override { return world.xy() * zoom + offset; }
    // Exact inverse of the mapping above on the plane z = 0. It divides by `zoom`, which therefore
    // has to be non-zero.
    engine::Vec3 ScreenToWorldPoint(Vec2 screen) const override {
        const Vec2 w = (screen - offset) / zoom;
        return {w.x, w.y, 0};
    }
    // Plain fields: assigning them sends no notice to a canvas using this view, so the "camera
    // zoomed" step below depends on the next frame picking the new values up.
    float zoom = 1;
    Vec2 offset{};
};

// An image's corners land on screen where its rectangle's corners map point by point: under turned and
// unevenly scaled parents, through a canvas's camera, and after that camera zooms or another replaces it.
TEST_F(GraphicsTest, AnImageLandsWhereItsCornersMapOnScreen) {
    using engine::RenderMode;
    for (const RenderMode mode :
         {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The single item expected below requires the previous mode's image to be gone.
        Clean();
        auto* first = engine::GameObject::Create("First")->AddComponent<ZoomView>();
        first->zoom = 2;
        first->offset = {400, 300};
        auto* second = engine::GameObject::Create("Second")->AddComponent<ZoomView>();
        second->zoom = 0.5f;
        second->offset = {100, 450};
        engine::Canvas* canvas = MakeCanvas("C");
        canvas->SetRenderMode(mode);
        if (mode != RenderMode::ScreenSpaceOverlay) canvas->SetWorldCamera(first);
        canvas->SetScaleFactor(1.25f);
        auto* panel = MakeRect("Panel", canvas->gameObject(), {30, 10}, {300, 200});
        // An uneven scale above a child that is itself turned shears the child. Its outline on
        // screen is then no longer a rectangle, so the four corners are compared one by one
        // instead of by position, size and angle.
        panel->gameObject()->transform().SetLocalScale({1.5f, 0.75f, 1});
        panel->gameObject()->transform().SetLocalEulerAngles({0, 0, 30});
        auto* icon = MakeRect("Icon", panel->gameObject(), {40, -20}, {60, 30});
        icon->gameObject()->transform().SetLocalEulerAngles({0, 0, -12});
        icon->gameObject()->AddComponent<engine::Image>();
        auto expectAtCorners = [&](const char* when) {
            SCOPED_TRACE(when);
            const auto items = Frame1();
            // A fatal assertion inside this lambda leaves the lambda alone; the steps after the
            // call still run.
            ASSERT_EQ(items.size(), 1u);
            ASSERT_EQ(items[0].vertices.size(), 4u);
            Vec2 corners[4];
            icon->GetScreenCorners(corners);
            for (int i = 0; i < 4; ++i) {
                // Vertex i is compared with corner i, so the order in which the image writes its
                // corners is checked as well as their places.
                EXPECT_NEAR(items[0].vertices[i].position.x, corners[i].x, 1e-3f) << i;
                EXPECT_NEAR(items[0].vertices[i].position.y, corners[i].y, 1e-3f) << i;
            }
        };
        expectAtCorners("first drawn");
        // The overlay canvas was given no camera, so the zoom and replacement steps do not apply
        // to it.
        if (mode == RenderMode::ScreenSpaceOverlay) continue;
        first->zoom = 3;
        first->offset = {350, 250};
        expectAtCorners("camera zoomed");
        // The new view must be used as soon as it is set. The check that follows runs without a
        // frame in between and expects (10 * 0.5 + 100, 20 * 0.5 + 450) = (105, 460).
        canvas->SetWorldCamera(second);
        // At once, before anything else moves.
        EXPECT_EQ(canvas->WorldToScreenPoint({10, 20, 0}), second->WorldToScreenPoint({10, 20, 0}));
        expectAtCorners("camera replaced");
    }
}

TEST_F(GraphicsTest, CustomElementsWriteInContentCoordinates) {
    auto* rt = MakeRect("Shadow", MakeCanvas("C")->gameObject(), {0, 0}, {100, 50});
    rt->gameObject()->AddComponent<Corner>();
    auto items = Frame1();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].vertices.size(), 3u);
    EXPECT_EQ(items[0].vertices[0].position, (Vec2{350, 325}));  // content (0, 0) is the top-left corner
    EXPECT_EQ(items[0].vertices[2].position, (Vec2{350, 275}));
}

// Values out of range are pulled to the nearest limit and not refused: a softness of 0 becomes
// 0.01 and a location of 2 becomes 1.
TEST_F(GraphicsTest, ShineBandStaysInsideItsImageAndClampsItsValues) {
    auto* rt = MakeRect("Icon", MakeCanvas("C")->gameObject(), {0, 0}, {100, 100});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* shine = rt->gameObject()->AddComponent<engine::ShineEffect>();
    shine->SetSoftness(0);
    shine->SetLocation(2);
    EXPECT_FLOAT_EQ(shine->softness(), 0.01f);
    EXPECT_FLOAT_EQ(shine->location(), 1);
    shine->SetLocation(0.5f);
    auto items = Frame1();
    ASSERT_EQ(items.size(), 2u);  // the image, then the band over it
    for (const auto& v : items[1].vertices) {
        EXPECT_GE(v.position.x, 350 - 0.01f);
        EXPECT_LE(v.position.x, 450 + 0.01f);
    }
    // A band without brightness is left out of the frame, so only the image's own item remains.
    shine->SetBrightness(0);
    EXPECT_EQ(Frame1().size(), 1u);
}

TEST_F(GraphicsTest, ShadowDrawsAnOffsetCopyUnderneathInItsColour) {
    auto* rt = MakeRect("Box", MakeCanvas("C")->gameObject(), {0, 0}, {100, 100});
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->SetColor({1, 1, 1, 0.5f});
    auto* shadow = rt->gameObject()->AddComponent<engine::Shadow>();
    shadow->SetEffectColor({0, 0, 0, 1});
    shadow->SetEffectDistance({4, -4});
    auto items = Frame1();
    // The shadow comes first in the list because items are drawn in order, which puts it under the
    // image. Its left edge is the image's 350 moved by the effect distance of 4.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(XRange(items[0]).first, 354);
    EXPECT_EQ(items[0].vertices[0].color, (engine::Color{0, 0, 0, 0.5f}));  // takes the graphic's alpha
    EXPECT_FLOAT_EQ(XRange(items[1]).first, 350);
    shadow->SetEnabled(false);
    EXPECT_EQ(Frame1().size(), 1u);
}

// Absolute areas are summed, so triangles of opposite winding do not cancel out. Overlapping
// triangles count twice, which means a mesh that covers a spot more than once also fails a
// comparison with the expected area.
float Area(const engine::DrawItem& item) {
    float a = 0;
    for (std::size_t t = 0; t + 2 < item.indices.size(); t += 3) {
        const Vec2 p = item.vertices[item.indices[t]].position;
        const Vec2 q = item.vertices[item.indices[t + 1]].position;
        const Vec2 r = item.vertices[item.indices[t + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

TEST_F(GraphicsTest, CoverMaterialCutsItsHolesOutOfTheImage) {
    auto* rt = MakeRect("Cover", MakeCanvas("C")->gameObject(), {0, 0}, {800, 600});
    auto* cover = rt->gameObject()->AddComponent<engine::Image>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("UI/TutorialTwoSquare"));
    // The material is attached before its values are set, so this also checks that later changes
    // to a shared material reach the image.
    cover->SetMaterial(material);
    material->SetVector("_Center1", {100, 50, 0, 0});
    material->SetFloat("_SliderX1", 40);
    material->SetFloat("_SliderY1", 30);
    material->SetVector("_Center2", {-200, -100, 0, 0});
    material->SetFloat("_SliderX2", 10);
    material->SetFloat("_SliderY2", 10);
    auto items = Frame1();
    ASSERT_EQ(items.size(), 1u);
    // The sliders are half sizes: 40 and 30 cut a hole of 80 by 60, 10 and 10 one of 20 by 20.
    // That leaves 480000 - 4800 - 400 = 474800.
    EXPECT_NEAR(Area(items[0]), 800 * 600 - 80 * 60 - 20 * 20, 1);
    for (const auto& v : items[0].vertices) {
        const Vec2 p = v.position - Vec2{400, 300};  // back to the cover's local space
        // The first hole, centred on (100, 50), spans 60 to 140 and 20 to 80. The comparisons are
        // strict because the mesh needs vertices on the hole's border.
        EXPECT_FALSE(p.x > 60 && p.x < 140 && p.y > 20 && p.y < 80);
    }
    material->SetShader(engine::Shader::Find("UI/TutorialNone"));  // the shape reset: no holes
    EXPECT_NEAR(Area(Frame1()[0]), 800 * 600, 1);
}

}  // namespace
