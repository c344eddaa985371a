// The small UI components: screen scaler, drop shadow, drawing-order lift, press effect, pulse,
// self-removal, tooltips, scroll-to-item and the scroll pop-in.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameSetting.h"
#include "game/popups/animlib/ui/ScrollAnimController.h"
#include "game/popups/decor/ClickZoomButton.h"
#include "game/popups/decor/ScrollViewFocusFunctions.h"
#include "game/popups/decor/TipText.h"
#include "game/popups/decor/UiHelpers.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class DecorTest : public popuptest::PopupTest {};

TEST_F(DecorTest, ScalerRoundsTheScreenRatioToOneDecimal) {
    struct Case {
        int width;
        int hospital;
        float raito, scale;
    };
    // The base is 1000 by 1000 and the height stays 1000, so the ratio is width / 1000 to one
    // decimal: 1.16 becomes 1.2 and gives scale 1.1, while 1.14 becomes 1.1 and still gives 0.85.
    // The last two rows share the ratio 0.8 and differ in hospital alone, 0.8 against 0.77.
    const Case cases[] = {{1000, 1, 1.0f, 0.85f},
                          {1160, 1, 1.2f, 1.1f},
                          {1140, 1, 1.1f, 0.85f},
                          {840, 1, 0.8f, 0.8f},
                          {840, 2, 0.8f, 0.77f}};
    // The base size comes in with the template, so it is already set when the component computes
    // its scale. No frame is run before the checks, so the work has to be finished by the time
    // Instantiate returns.
    const auto tmpl = engine::Templates::FromJson(
        {{"name", "Scaled"},
         {"components", {{{"type", "ScalerObj"}, {"baseWidth", 1000}, {"baseHeight", 1000}}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, 1000);
        game::GameSetting::IDHospital(c.hospital);
        GameObject* g = tmpl->Instantiate();
        auto* scaler = g->GetComponent<game::ScalerObj>();
        EXPECT_FLOAT_EQ(scaler->raito, c.raito);
        EXPECT_EQ(g->transform().localScale(), (Vec3{c.scale, c.scale, c.scale}));
        engine::Destroy(g);
    }
    // Screen size and hospital id are set through static calls and outlive the loop, so both are
    // put back before other tests run.
    engine::Screen::SetSize(1920, 1080);
    game::GameSetting::IDHospital(1);
}

TEST_F(DecorTest, ShadowVerticesForOneSize) {
    auto* g = GameObject::Create("Shadow", opener().canvasObject());
    engine::RectTransform::Ensure(g)->SetSizeDelta({100, 50});
    auto* shadow = g->AddComponent<game::Shadows>();
    shadow->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    engine::GraphicMesh mesh;
    // The writer's rect is centred on the origin, while the shadow's own vertices are computed
    // from the size alone, with (0, 0) at one corner and (100, 50) at the opposite one.
    engine::MeshWriter writer(mesh, {-50, -25, 100, 50});
    shadow->GenerateVisualContent(writer, {100, 50});
    struct Case {
        int index;
        // Vertex 0 is (5, 55) before scaling: 50 + (5 - 50) * 1.1 = 0.5 and 25 + (55 - 25) * 1.1 =
        // 58. Vertex 12 is an arc point, 10 from the inner corner (95, 5) at 60 degrees, so (100,
        // -3.66), which scales to (105, -6.5263).
        Vec2 at;
        bool tinted;
    };
    // Radius 10: the band is 5 wide; all but the inner quad scale by 1.1 about the centre (50, 25).
    const Case cases[] = {{0, {0.5f, 58}, false},       {2, {99.5f, -8}, false},    {4, {5, 45}, true},
                          {6, {95, 5}, true},           {11, {110.5f, 3}, false},   {9, {-10.5f, 47}, false},
                          {12, {105, -6.5263f}, false}, {19, {-5, -6.5263f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto& v = shadow->k_Vertices[c.index];
        EXPECT_NEAR(v.position.x, c.at.x, 1e-3f);
        EXPECT_NEAR(v.position.y, c.at.y, 1e-3f);
        // Only the inner quad carries the shadow colour; the outer vertices are clear, so
        // interpolation across the triangles makes the soft edge.
        EXPECT_EQ(v.tint, c.tinted ? shadow->color() : engine::Color::Clear());
    }
    // Four inner corners, two outer vertices on each of the four sides, and two arc points inside
    // each corner give 4 + 8 + 8 = 20. The triangles are 2 + 4 * 2 + 4 * 3 = 22, hence 66 indices.
    EXPECT_EQ(mesh.vertices.size(), 20u);
    EXPECT_EQ(mesh.indices.size(), 66u);  // inner quad, four bands, four fans of three

    // With no radius and a scale of 1 the inner quad fills the whole 100 by 50 rect, so the x
    // offset is the one thing left to move it: corner (0, 50) lands on (3, 50).
    shadow->shadowCornerRadius = 0;
    shadow->shadowScale = 1;
    shadow->shadowOffsetX = 3;
    engine::GraphicMesh flat;
    engine::MeshWriter flatWriter(flat, {-50, -25, 100, 50});
    shadow->GenerateVisualContent(flatWriter, {100, 50});
    EXPECT_EQ(shadow->k_Vertices[12].position, shadow->k_Vertices[6].position);  // corners collapse
    EXPECT_EQ(shadow->k_Vertices[0].position, shadow->k_Vertices[4].position);   // the band has no width
    EXPECT_EQ(shadow->k_Vertices[4].position, (Vec2{3, 50}));
}

// Was: every show added the canvas order again, so orders climbed without bound.
TEST_F(DecorTest, OrderLiftAppliesTheCanvasOrderOnceFromTheFirstOrder) {
    auto* g = GameObject::Create("Popup", opener().canvasObject());
    auto* canvas = g->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(30);
    auto* lift = g->AddComponent<game::SetOrderLayerUI>();
    auto* ps = GameObject::Create("Sparks", g)->AddComponent<engine::ParticleSystem>();
    ps->SetSortingOrder(2);
    auto* inner = GameObject::Create("Inner", g)->AddComponent<engine::Canvas>();
    inner->SetSortingOrder(1);
    // The lists are filled after the component is added but before the first SetLayer, which is
    // when the members' own orders, 2 and 1, must be readable.
    lift->lstParticle.emplace_back(ps);
    lift->lstObjCanvas.emplace_back(inner);
    lift->SetLayer();
    EXPECT_EQ(ps->sortingOrder(), 32);
    // The second call starts again from the remembered 2, so the result is 30 + 2 and not 32 + 30.
    lift->SetLayer();
    EXPECT_EQ(ps->sortingOrder(), 32);
    EXPECT_EQ(inner->sortingOrder(), 31);
    // A changed canvas order is picked up on the next call and added to the same first order: 40 +
    // 2 = 42.
    canvas->SetSortingOrder(40);
    lift->SetLayer();
    EXPECT_EQ(ps->sortingOrder(), 42);
}

TEST_F(DecorTest, PressShrinksAndGreysThenRestores) {
    auto* g = GameObject::Create("Btn", opener().canvasObject());
    // The scale starts at 2 rather than 1, so the test can tell a factor from a fixed size: the
    // press goes to 2 * 0.9 = 1.8, and the release must return to 2, not to 1.
    g->transform().SetLocalScale({2, 2, 1});
    auto* img = GameObject::Create("Img", g)->AddComponent<engine::Image>();
    auto* press = g->AddComponent<game::ClickZoomButton>();
    press->objImg.emplace_back(img->gameObject());
    press->objImg.emplace_back(nullptr);  // absent entries are skipped
    engine::PointerEventData e;
    press->OnPointerDown(e);
    // The tint changes inside the handler, before any frame runs, whereas the scale needs time and
    // is checked after 0.3 s.
    EXPECT_EQ(img->color(), (engine::Color{200 / 255.f, 200 / 255.f, 200 / 255.f, 1}));
    Wait(0.3f);
    EXPECT_NEAR(g->transform().localScale().x, 1.8f, 1e-4f);
    press->OnPointerUp(e);
    EXPECT_EQ(img->color(), engine::Color::White());
    Wait(0.3f);
    EXPECT_NEAR(g->transform().localScale().x, 2.f, 1e-4f);
}

TEST_F(DecorTest, PulseRunsOnRealTimeAndSelfRemovalOnGameTime) {
    auto* pulse = GameObject::Create("Today");
    pulse->AddComponent<game::TodayAnimation>();
    auto* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<game::SelfDestruction>()->time = 0.5f;
    // The handle turns false once its object is destroyed, so it can be tested after the removal
    // where the raw pointer could not be used.
    engine::Handle<GameObject> doomedHandle(doomed);
    // At time scale 0 the next half second passes in real time only. It equals the removal delay,
    // so a timer on real time would have run out by the check.
    engine::Time::SetTimeScale(0);
    Wait(0.5f);
    EXPECT_GT(pulse->transform().localScale().x, 1.02f);  // pulsing while paused
    EXPECT_TRUE(doomedHandle);                            // its timer is paused
    engine::Time::SetTimeScale(1);
    // The 0.6 s of game time covers the full 0.5 s delay, since none of it was used up during the
    // pause.
    Wait(0.6f);
    EXPECT_FALSE(doomedHandle);
}

TEST_F(DecorTest, TooltipDriftsAndRemovesItself) {
    // Eight digits end in alpha, so 0x80 gives 128 / 255; six digits mean opaque. The # and 0x
    // prefixes are both optional.
    EXPECT_EQ(game::TipText::HexToColor("#FF000080"), (engine::Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(game::TipText::HexToColor("FF0000"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(game::TipText::HexToColor("0xFF0000"), (engine::Color{1, 0, 0, 1}));

    auto* button = GameObject::Create("Button", opener().canvasObject());
    engine::RectTransform::Ensure(button);
    int ended = 0;
    // Both tips are made in the same frame on the same button. The second neither replaces nor
    // delays the first, and each runs its own end callback.
    for (int i = 0; i < 2; ++i)
        game::TipText::Create(button, game::TipDirection::Up, "Social/TipText_Chat_Msg_Input", nullptr,
                              [&] { ++ended; });
    auto tips = button->GetComponentsInChildren<game::TipText>();
    ASSERT_EQ(tips.size(), 2u);  // two quick tips drift together
    Wait(1.1f);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(button->GetComponentsInChildren<game::TipText>().empty());

    game::TipText::Create(button, game::TipDirection::Left, "Social/request_is_expried");
    tips = button->GetComponentsInChildren<game::TipText>();
    ASSERT_EQ(tips.size(), 1u);
    // The tip destroys itself, so its text is held through a handle that is tested before use. At
    // 0.9 s the tip is still there; the earlier pair was gone by 1.1 s.
    engine::Handle<engine::RectTransform> text(engine::RectTransform::Of(tips[0]->txtMsg->gameObject()));
    const Vec2 start = text->anchoredPosition();
    Wait(0.9f);
    ASSERT_TRUE(text);
    EXPECT_NEAR(text->anchoredPosition().x, start.x - 40, 0.5f);
    // A left tip drifts along x only, so y is compared exactly.
    EXPECT_EQ(text->anchoredPosition().y, start.y);
}

class ScrollFocusTest : public popuptest::PopupTest {
public:
    // A horizontal scroll view: a 400-wide viewport over content of `width`, content pivot at its left.
    engine::ScrollRect* View(float width, float scale = 1) {
        auto* viewport = GameObject::Create("Viewport", opener().canvasObject());
        engine::RectTransform::Ensure(viewport)->SetSizeDelta({400, 300});
        auto* view = viewport->AddComponent<engine::ScrollRect>();
        view->vertical = false;
        view->movementType = engine::MovementType::Clamped;
        auto* content = GameObject::Create("Content", viewport);
        auto* rect = engine::RectTransform::Ensure(content);
        // Anchor and pivot both sit on the left edge, so a focus point's x is its distance from
        // the content's start.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({width, 300});
        content->transform().SetLocalScale({scale, scale, 1});
        view->SetContent(rect);
        view->SetViewport(engine::RectTransform::Of(viewport));
        return view;
    }
};

TEST_F(ScrollFocusTest, FocusIsClampedToTheEnds) {
    struct Case {
        float width, scale, point, x;
    };
    // The position is (point * scale - 200) / (width * scale - 400), where 200 is half the
    // viewport, clamped to 0..1. At scale 2, point 400 gives (800 - 200) / (3200 - 400) = 0.2143;
    // at scale 1, points 0 and 1600 give -200 / 1200 and 1400 / 1200, which clamp to 0 and 1.
    const Case cases[] = {{1600, 1, 800, 0.5f},
                          {1600, 1, 0, 0},
                          {1600, 1, 1600, 1},
                          {1600, 2, 800, 0.5f},
                          {1600, 2, 400, 0.2143f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        engine::ScrollRect* view = View(c.width, c.scale);
        EXPECT_NEAR(
            game::ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, Vec2{c.point, 150}).x, c.x,
            1e-3f);
    }
    // Content 300 wide inside a 400 viewport has nothing to scroll, so the current position comes
    // back unchanged.
    engine::ScrollRect* narrow = View(300);
    const float before = narrow->normalizedPosition().x;
    EXPECT_EQ(game::ScrollViewFocusFunctions::CalculateFocusedScrollPosition(narrow, Vec2{250, 150}).x,
              before);
}

TEST_F(ScrollFocusTest, GlideReachesItsTargetInOneOverSpeedOfRealTime) {
    engine::ScrollRect* view = View(1600);
    game::ScrollViewFocusFunctions::FocusAtPoint(view, {200, 150});
    ASSERT_NEAR(view->normalizedPosition().x, 0, 1e-4f);
    engine::Time::SetTimeScale(0);
    // Point 1400 maps to (1400 - 200) / 1200 = 1, the far end. Speed 2 makes the glide last 0.5 s,
    // and the zero time scale shows that it advances on real time.
    view->StartRoutine(game::ScrollViewFocusFunctions::FocusAtPointRoutine(view, {1400, 150}, 2));
    Wait(0.25f);
    EXPECT_NEAR(view->normalizedPosition().x, 0.75f, 0.05f);  // eases out: three quarters at half time
    // This brings the glide to 0.45 s, just short of its end; the next 0.1 s passes 0.5 s and must
    // land on 1 exactly.
    Wait(0.2f);
    EXPECT_LT(view->normalizedPosition().x, 1.f);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 1.f);
    engine::Time::SetTimeScale(1);
}

class ScrollPopTest : public popuptest::PopupTest {
public:
    GameObject* Item(GameObject* content, float x, bool active = true) {
        auto* item = GameObject::Create("Item", content);
        engine::RectTransform::Ensure(item)->SetSizeDelta({100, 100});
        item->transform().SetPosition({x, 0, 0});
        auto* holder = GameObject::Create("Holder", item);
        item->AddComponent<game::ScrollItem>()->holder = holder;
        item->SetActive(active);
        return item;
    }
    static GameObject* Marker(float x) {
        auto* m = GameObject::Create("Marker");
        m->transform().SetPosition({x, 0, 0});
        return m;
    }
    // The smallest holder scale seen while stepping: below 1 means it popped.
    static float Lowest(GameObject* item, float seconds) {
        GameObject* holder = item->Find("Holder");
        // The scale before the first step counts too, so a pop left over from an earlier move
        // would show up here. Each pop therefore has to be over within the time given to the move
        // that caused it.
        float low = holder->transform().localScale().x;
        for (float t = 0; t < seconds; t += 1.f / 60.f) {
            Frame();
            low = std::min(low, holder->transform().localScale().x);
        }
        return low;
    }
};

TEST_F(ScrollPopTest, OnlyItemsComingFromOutsideTheMarkersPop) {
    auto* area = GameObject::Create("Area");
    // The area stays inactive until the controller has its content and both markers, because
    // activating it is what starts the controller.
    area->SetActive(false);
    engine::RectTransform::Ensure(area)->SetSizeDelta({400, 200});
    auto* content = GameObject::Create("Content");
    GameObject* inside = Item(content, 0);
    GameObject* edge = Item(content, 150);
    GameObject* outside = Item(content, 600);
    GameObject* hidden = Item(content, 700, false);
    auto* scroll = area->AddComponent<game::ScrollAnimController>();
    scroll->content = content;
    scroll->midLeft = Marker(-150);
    scroll->midRight = Marker(150);
    area->SetActive(true);
    Wait(0.3f);
    EXPECT_EQ(hidden->Find("Collider"), nullptr);  // inactive at start: never pops
    ASSERT_NE(outside->Find("Collider"), nullptr);

    struct Move {
        GameObject* item;
        float to;
        bool pops;
    };
    // The rows depend on their order, since each move starts where the last one left the item.
    // Going from 600 to 100 enters and pops, 100 to 50 stays within, 50 to 600 leaves, and 600 to
    // -100 enters again. The edge item starts exactly on the right marker at 150, which counts as
    // already inside.
    const Move moves[] = {{outside, 100, true},  {outside, 50, false}, {outside, 600, false},
                          {outside, -100, true}, {inside, 120, false}, {edge, 140, false}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.to);
        m.item->transform().SetPosition({m.to, 0, 0});
        EXPECT_EQ(Lowest(m.item, 0.3f) < 0.99f, m.pops);
    }
    Wait(0.5f);
    EXPECT_NEAR(outside->Find("Holder")->transform().localScale().x, 1.f, 1e-3f);
}

}  // namespace
