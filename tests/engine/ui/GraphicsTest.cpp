// What graphics put into the frame: fills, custom shapes, shine bands, shadows.
#include "tests/engine/ui/UiTestKit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Material.h"
#include "engine/ui/MeshElement.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/TextEffect.h"

namespace {

using engine::Vec2;

// A triangle over the top-left half, written in content coordinates (y down).
class Corner final : public engine::ComponentOf<Corner, engine::MeshElement> {
public:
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
        Frame();
        return engine::Renderer::LastFrame().items();
    }
    static std::pair<float, float> XRange(const engine::DrawItem& item) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : item.vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        return {lo, hi};
    }
};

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
    EXPECT_TRUE(Frame1().empty());
}

TEST_F(GraphicsTest, CustomElementsWriteInContentCoordinates) {
    auto* rt = MakeRect("Shadow", MakeCanvas("C")->gameObject(), {0, 0}, {100, 50});
    rt->gameObject()->AddComponent<Corner>();
    auto items = Frame1();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].vertices.size(), 3u);
    EXPECT_EQ(items[0].vertices[0].position, (Vec2{350, 325}));   // content (0, 0) is the top-left corner
    EXPECT_EQ(items[0].vertices[2].position, (Vec2{350, 275}));
}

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
    ASSERT_EQ(items.size(), 2u);   // the image, then the band over it
    for (const auto& v : items[1].vertices) {
        EXPECT_GE(v.position.x, 350 - 0.01f);
        EXPECT_LE(v.position.x, 450 + 0.01f);
    }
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
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(XRange(items[0]).first, 354);
    EXPECT_EQ(items[0].vertices[0].color, (engine::Color{0, 0, 0, 0.5f}));   // takes the graphic's alpha
    EXPECT_FLOAT_EQ(XRange(items[1]).first, 350);
    shadow->SetEnabled(false);
    EXPECT_EQ(Frame1().size(), 1u);
}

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
    cover->SetMaterial(material);
    material->SetVector("_Center1", {100, 50, 0, 0});
    material->SetFloat("_SliderX1", 40);
    material->SetFloat("_SliderY1", 30);
    material->SetVector("_Center2", {-200, -100, 0, 0});
    material->SetFloat("_SliderX2", 10);
    material->SetFloat("_SliderY2", 10);
    auto items = Frame1();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(Area(items[0]), 800 * 600 - 80 * 60 - 20 * 20, 1);
    for (const auto& v : items[0].vertices) {
        const Vec2 p = v.position - Vec2{400, 300};   // back to the cover's local space
        EXPECT_FALSE(p.x > 60 && p.x < 140 && p.y > 20 && p.y < 80);
    }
    material->SetShader(engine::Shader::Find("UI/TutorialNone"));   // the shape reset: no holes
    EXPECT_NEAR(Area(Frame1()[0]), 800 * 600, 1);
}

}  // namespace
