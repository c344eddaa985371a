// Frames drawn after a change must match a first frame drawn in the changed state: nothing the UI keeps
// between frames (laid-out rectangles, meshes, draw items, walks) may show a stale picture.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "engine/fields/TypeRegistry.h"
#include "engine/render/ScreenView.h"
#include "engine/render/SpriteImages.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/PngImage.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

// A panel with an icon, an outlined label, a row laid out by a group (one child with a preferred
// width), a fitted label, a masked area, a half-filled bar and a tilted image.
struct Scene {
    engine::Canvas* canvas;
    engine::CanvasScaler* scaler;  // follows the screen's width: a factor of 1 at the test's screen
    GameObject* panel;
    engine::CanvasGroup* group;
    Image* icon;
    Text* label;
    engine::Outline* outline;
    engine::HorizontalLayoutGroup* row;
    std::vector<RectTransform*> cells;
    engine::LayoutElement* wide;
    Text* fitted;
    RectTransform* masked;
    Image* bar;
    GameObject* tilted;
    RectTransform* corner;            // anchored to the panel's top-right corner
    engine::CanvasGroup* labelGroup;  // under the panel's half-transparent group
    engine::Canvas* inner;            // a nested canvas drawn with the outer one
};

void Describe(std::ostream& o, const engine::DrawItem& item) {
    o << "key " << static_cast<int>(item.key.queue) << '/' << item.key.layer << '/' << item.key.order << '/'
      << item.key.sequence << " tex '" << item.texture << "'";
    if (item.clip)
        o << " clip " << item.clip->x << ',' << item.clip->y << ',' << item.clip->width << ','
          << item.clip->height;
    for (const auto& v : item.vertices)
        o << " v(" << v.position.x << ',' << v.position.y << ' ' << v.color.r << ',' << v.color.g << ','
          << v.color.b << ',' << v.color.a << ' ' << v.uv.x << ',' << v.uv.y << ')';
    for (int i : item.indices) o << ' ' << i;
    if (item.text) {
        const auto& t = *item.text;
        o << " text at " << t.origin.x << ',' << t.origin.y << " axes " << t.xAxis.x << ',' << t.xAxis.y
          << ' ' << t.yAxis.x << ',' << t.yAxis.y << " alpha " << t.alpha;
        if (t.colorOverride) o << " override " << t.colorOverride->r << ',' << t.colorOverride->a;
        for (const auto& r : t.runs)
            o << " ['" << r.text << "' " << r.font << ' ' << r.size << ' ' << r.color.r << ',' << r.color.g
              << ',' << r.color.b << ',' << r.color.a << " @" << r.position.x << ',' << r.position.y << ' '
              << r.width << 'x' << r.height << ']';
    }
    o << '\n';
}

std::string Describe(const std::vector<engine::DrawItem>& items) {
    std::ostringstream o;
    o.precision(9);
    for (const auto& item : items) Describe(o, item);
    return o.str();
}

class CachedFrameTest : public uitest::UiTest {
protected:
    static Scene Build() {
        Scene s;
        s.canvas = MakeCanvas("Canvas", 2);
        s.scaler = s.canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        s.scaler->referenceResolution = {800, 300};
        s.scaler->scaleFactor = 1.5f;  // unused while it follows the screen
        s.panel = MakeRect("Panel", s.canvas->gameObject(), {0, 0}, {600, 500})->gameObject();
        s.panel->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.4f, 1});
        s.group = s.panel->AddComponent<engine::CanvasGroup>();
        s.group->SetAlpha(0.75f);
        s.icon = MakeRect("Icon", s.panel, {-200, 150}, {80, 80})->gameObject()->AddComponent<Image>();
        s.icon->SetSprite("Sprites/Test/icon");
        s.label = MakeRect("Label", s.panel, {50, 150}, {300, 60})->gameObject()->AddComponent<Text>();
        s.label->SetText("Coins 10");
        s.label->SetFontSize(24);
        s.outline = s.label->gameObject()->AddComponent<engine::Outline>();
        s.labelGroup = s.label->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* row = MakeRect("Row", s.panel, {0, 0}, {500, 60});
        s.row = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        s.row->spacing = 10;
        for (int i = 0; i < 3; ++i) {
            auto* cell = MakeRect("Cell" + std::to_string(i), row->gameObject(), {0, 0}, {40 + 10.f * i, 40});
            cell->gameObject()->AddComponent<Image>()->SetColor({1, 0.1f * i, 0, 1});
            s.cells.push_back(cell);
        }
        s.wide = s.cells[1]->gameObject()->AddComponent<engine::LayoutElement>();
        s.row->childControlWidth = true;
        auto* fit = MakeRect("Fitted", s.panel, {0, -100}, {200, 10});
        s.fitted = fit->gameObject()->AddComponent<Text>();
        s.fitted->SetText("Fitted");
        fit->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
            engine::FitMode::PreferredSize;
        fit->gameObject()->GetComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::FitMode::PreferredSize;
        s.masked = MakeRect("Mask", s.panel, {0, -200}, {100, 40});
        s.masked->gameObject()->AddComponent<engine::RectMask>();
        MakeRect("Inside", s.masked->gameObject(), {30, 0}, {100, 100})->gameObject()->AddComponent<Image>();
        s.bar = MakeRect("Bar", s.panel, {150, -150}, {200, 20})->gameObject()->AddComponent<Image>();
        s.bar->SetType(engine::ImageType::Filled);
        s.bar->SetFillAmount(0.5f);
        s.tilted = MakeRect("Tilted", s.panel, {-150, -150}, {60, 30})->gameObject();
        s.tilted->AddComponent<Image>()->SetColor({0, 0, 1, 1});
        s.tilted->transform().SetLocalEulerAngles({0, 0, 10});
        s.corner = MakeRect("Corner", s.panel, {-20, -20}, {30, 30});
        s.corner->SetAnchors({1, 1}, {1, 1});
        s.corner->SetAnchoredPosition({-20, -20});
        s.corner->gameObject()->AddComponent<Image>()->SetColor({1, 1, 0, 1});
        auto* inner = MakeRect("Inner", s.panel, {200, -50}, {60, 60})->gameObject();
        s.inner = inner->AddComponent<engine::Canvas>();
        s.inner->SetSortingOrder(-5);
        MakeRect("InnerIcon", inner, {0, 0}, {40, 40})
            ->gameObject()
            ->AddComponent<Image>()
            ->SetColor({0, 1, 1, 1});
        return s;
    }

    static std::vector<engine::DrawItem> Items() {
        Frame();
        return engine::Renderer::LastFrame().items();
    }

    // A change made before a fresh scene's first frame and after kept frames of another: both must draw
    // alike and, when the change shows, unlike the kept frames before it.
    template <class BuildFn, class ApplyFn>
    static void ExpectKeptLikeFresh(BuildFn build, ApplyFn apply, bool shows) {
        Clean();
        auto cold = build();
        apply(cold);
        Frame();  // a removal completes at the end of a frame
        const std::string expected = Describe(Items());

        Clean();
        auto warm = build();
        const std::string before = Describe(Items());
        Items();
        apply(warm);
        Frame();
        const std::string after = Describe(Items());
        if (shows) {
            EXPECT_NE(after, before) << "the change shows nothing: the case does not test what is kept";
        }
        EXPECT_EQ(after, expected);
    }
};

struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
    bool shows = true;  // false: the right picture is the unchanged one
};

const Change kChanges[] = {
    {"text content", [](Scene& s) { s.label->SetText("Coins 11"); }},
    {"text colour",
     [](Scene& s) {
         s.label->SetColor({1, 0, 0, 1});
     }},
    {"text size", [](Scene& s) { s.label->SetFontSize(30); }},
    {"text font", [](Scene& s) { s.label->SetFont("FontUpgradeMedium"); }},
    {"image colour",
     [](Scene& s) {
         s.icon->SetColor({0, 1, 0, 0.5f});
     }},
    {"image alpha", [](Scene& s) { s.icon->SetAlpha(0.25f); }},
    {"image sprite", [](Scene& s) { s.icon->SetSprite("Sprites/Test/other"); }},
    // The icon is drawn as its placeholder, whose own label gives way to a real one under it.
    {"label put under the icon",
     [](Scene& s) {
         auto* count = RectTransform::Ensure(GameObject::Create("Count", s.icon->gameObject()));
         count->SetSizeDelta({80, 30});
         count->gameObject()->AddComponent<Text>()->SetText("3");
     }},
    {"image fill",
     [](Scene& s) {
         s.icon->SetType(engine::ImageType::Filled);
         s.icon->SetFillAmount(0.4f);
     }},
    {"bar fill amount", [](Scene& s) { s.bar->SetFillAmount(0.8f); }},
    {"bar fill origin", [](Scene& s) { s.bar->SetFillOrigin(1); }},
    {"transition tint",
     [](Scene& s) {
         s.icon->SetTransitionTint({0.5f, 0.5f, 0.5f, 1});
     }},
    {"rectangle size",
     [](Scene& s) {
         RectTransform::Of(s.icon->gameObject())->SetSizeDelta({120, 60});
     }},
    {"parent resized",
     [](Scene& s) {
         RectTransform::Of(s.panel)->SetSizeDelta({500, 400});
     }},
    {"transform moved directly",
     [](Scene& s) {
         s.icon->gameObject()->transform().SetLocalPosition({10, 20, 0});
     }},
    {"parent scaled",
     [](Scene& s) {
         s.panel->transform().SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"parent turned",
     [](Scene& s) {
         s.panel->transform().SetLocalEulerAngles({0, 0, 30});
     }},
    {"turned object turned further",
     [](Scene& s) {
         s.tilted->transform().SetLocalEulerAngles({0, 0, 25});
     }},
    {"object hidden", [](Scene& s) { s.icon->gameObject()->SetActive(false); }},
    {"graphic disabled", [](Scene& s) { s.label->SetEnabled(false); }},
    {"sibling order", [](Scene& s) { s.icon->gameObject()->SetAsLastSibling(); }},
    {"group alpha", [](Scene& s) { s.group->SetAlpha(0.5f); }},
    {"inner group ignores the one above", [](Scene& s) { s.labelGroup->ignoreParentGroups = true; }},
    {"inner canvas sorts on its own", [](Scene& s) { s.inner->SetOverrideSorting(true); }},
    {"inner canvas and its parent moved while it sorts alone, then back with the outer one",
     [](Scene& s) {
         s.inner->SetOverrideSorting(true);
         engine::World::Step(1.f / 60.f);
         s.inner->gameObject()->GetChild(0)->transform().SetLocalPosition({12, -9, 0});
         s.panel->transform().SetLocalPosition({-15, 6, 0});
         engine::World::Step(1.f / 60.f);
         s.inner->SetOverrideSorting(false);
     }},
    {"inner canvas sorts alone, with the outer one, then alone again",
     [](Scene& s) {
         s.inner->SetOverrideSorting(true);
         engine::World::Step(1.f / 60.f);
         s.inner->SetOverrideSorting(false);
         engine::World::Step(1.f / 60.f);
         s.inner->SetOverrideSorting(true);
     }},
    {"label destroyed", [](Scene& s) { engine::Destroy(s.label); }},
    {"bar fill method", [](Scene& s) { s.bar->SetFillMethod(engine::FillMethod::Vertical); }},
    {"bar radial fill, then less of it",
     [](Scene& s) {
         s.bar->SetFillMethod(engine::FillMethod::Radial360);
         s.bar->SetFillAmount(0.9f);
         engine::World::Step(1.f / 60.f);
         s.bar->SetFillAmount(0.2f);
     }},
    {"bar radial fill turned the other way",
     [](Scene& s) {
         s.bar->SetFillMethod(engine::FillMethod::Radial360);
         engine::World::Step(1.f / 60.f);
         s.bar->SetFillClockwise(false);
     }},
    {"anchored rectangle moved under another parent",
     [](Scene& s) { s.corner->gameObject()->SetParent(s.bar->gameObject()); }},
    {"outline colour",
     [](Scene& s) {
         s.outline->SetEffectColor({0, 0, 1, 1});
     }},
    {"outline distance",
     [](Scene& s) {
         s.outline->SetEffectDistance({3, -3});
     }},
    // Templates and the scene's data binder write settings by name.
    {"text size set by name",
     [](Scene& s) { ASSERT_TRUE(engine::TypeRegistry::Set(*s.label, "fontSize", 36)); }},
    {"bar fill method set by name",
     [](Scene& s) { ASSERT_TRUE(engine::TypeRegistry::Set(*s.bar, "fillMethod", 1)); }},
    {"outline colour set by name",
     [](Scene& s) {
         ASSERT_TRUE(engine::TypeRegistry::Set(*s.outline, "effectColor", engine::Json::array({0, 0, 1, 1})));
     }},
    {"outline disabled", [](Scene& s) { s.outline->SetEnabled(false); }},
    {"canvas order", [](Scene& s) { s.canvas->SetSortingOrder(7); }},
    {"screen size", [](Scene& s) { engine::Screen::SetSize(1024, 768); }},
    {"scaler reference resolution",
     [](Scene& s) {
         s.scaler->referenceResolution = {400, 300};
     }},
    {"scaler matches the height", [](Scene& s) { s.scaler->SetMatchWidthOrHeight(1); }},
    {"scaler keeps a constant size",
     [](Scene& s) { s.scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize; }},
    {"scaler's constant factor",
     [](Scene& s) {
         s.scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
         engine::World::Step(1.f / 60.f);
         s.scaler->scaleFactor = 0.8f;
     }},
    {"mask moved",
     [](Scene& s) {
         s.masked->SetAnchoredPosition({-50, -180});
     }},
    {"mask resized",
     [](Scene& s) {
         s.masked->SetSizeDelta({40, 40});
     }},
    // A tree change outside the canvas keeps what the canvas's walks found.
    {"object made outside the canvas", [](Scene&) { GameObject::Create("Elsewhere"); }, false},
    {"row child added",
     [](Scene& s) {
         auto* cell = RectTransform::Ensure(GameObject::Create("Cell3", s.row->gameObject()));
         cell->SetSizeDelta({30, 40});
         cell->gameObject()->AddComponent<Image>();
     }},
    {"row child removed", [](Scene& s) { engine::Destroy(s.cells[0]->gameObject()); }},
    {"row child hidden", [](Scene& s) { s.cells[0]->gameObject()->SetActive(false); }},
    {"row child resized",
     [](Scene& s) {
         s.cells[2]->SetSizeDelta({90, 55});
     }},
    {"row child preferred width", [](Scene& s) { s.wide->preferredWidth = 150; }},
    {"row spacing", [](Scene& s) { s.row->spacing = 30; }},
    // The group puts it back, as it does every time it lays out.
    {"row child moved by hand",
     [](Scene& s) {
         s.cells[1]->gameObject()->transform().SetLocalPosition({0, 99, 0});
     },
     false},
    {"fitted text", [](Scene& s) { s.fitted->SetText("A longer fitted label"); }},
    {"fitted text font", [](Scene& s) { s.fitted->SetFont("FontUpgradeMedium"); }},
};

// The change made after frames were drawn (and kept) shows the same as the change made before the first.
TEST_F(CachedFrameTest, AChangeAfterKeptFramesDrawsLikeAFirstFrame) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.what);
        ExpectKeptLikeFresh(&Build, c.apply, c.shows);
    }
}

TEST_F(CachedFrameTest, AnUnchangedFrameDrawsTheSameItems) {
    Build();
    const std::string first = Describe(Items());
    EXPECT_EQ(Describe(Items()), first);
    EXPECT_EQ(Describe(Items()), first);
}

// A world canvas seen through a view that pans: the same objects land elsewhere on screen.
class PanView final : public engine::ComponentOf<PanView>, public engine::ScreenView {
public:
    const char* TypeName() const override { return "PanView"; }
    Vec2 WorldToScreenPoint(engine::Vec3 world) const override { return world.xy() + offset; }
    engine::Vec3 ScreenToWorldPoint(Vec2 screen) const override {
        return {screen.x - offset.x, screen.y - offset.y, 0};
    }
    Vec2 offset{};
};

TEST_F(CachedFrameTest, AWorldCanvasFollowsItsPanningView) {
    auto build = [](Vec2 offset) {
        auto* view = GameObject::Create("View")->AddComponent<PanView>();
        view->offset = offset;
        engine::Canvas* canvas = MakeCanvas("World");
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(view);
        MakeRect("Sign", canvas->gameObject(), {0, 0}, {50, 20})->gameObject()->AddComponent<Image>();
        return view;
    };
    build({40, 10});
    const std::string expected = Describe(Items());
    Clean();
    PanView* view = build({0, 0});
    const std::string before = Describe(Items());
    Items();
    view->offset = {40, 10};
    const std::string after = Describe(Items());
    EXPECT_NE(after, before);
    EXPECT_EQ(after, expected);
}

// A view that, like a camera, centres the world point `centre` on the screen whatever its size, at
// `zoom` world units per pixel.
class ZoomView final : public engine::ComponentOf<ZoomView>, public engine::ScreenView {
public:
    const char* TypeName() const override { return "ZoomView"; }
    Vec2 WorldToScreenPoint(engine::Vec3 world) const override {
        return {(world.x - centre.x) / zoom + engine::Screen::width() / 2.f,
                (world.y - centre.y) / zoom + engine::Screen::height() / 2.f};
    }
    engine::Vec3 ScreenToWorldPoint(Vec2 screen) const override {
        return {centre.x + (screen.x - engine::Screen::width() / 2.f) * zoom,
                centre.y + (screen.y - engine::Screen::height() / 2.f) * zoom, 0};
    }
    Vec2 centre{100, 50};
    float zoom = 0.5f;
};

struct FitChange {
    const char* what;
    std::function<void(engine::Canvas&, ZoomView&)> apply;
    bool shows = true;  // false: the fit puts the canvas back where it was on screen
};

// A canvas drawn through a view is fitted to what the view shows: after kept frames it follows the
// view, the screen and its own scale, and is put back when it or the object holding it is moved.
TEST_F(CachedFrameTest, ACanvasSeenThroughAViewStaysFittedToIt) {
    const auto build = [] {
        auto* view = GameObject::Create("View")->AddComponent<ZoomView>();
        engine::Canvas* canvas = MakeCanvas("Through");
        canvas->gameObject()->SetParent(GameObject::Create("Holder"));
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(view);
        auto* corner = MakeRect("Corner", canvas->gameObject(), {0, 0}, {50, 20});
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetAnchoredPosition({-30, -15});
        corner->gameObject()->AddComponent<Image>()->SetColor({1, 0, 0, 1});
        return std::pair{canvas, view};
    };
    const FitChange changes[] = {
        // Fitted again, the canvas stays where it was on screen.
        {"view panned",
         [](engine::Canvas&, ZoomView& v) {
             v.centre = {-20, 10};
         },
         false},
        {"view zoomed", [](engine::Canvas&, ZoomView& v) { v.zoom = 2; }, false},
        {"screen size", [](engine::Canvas&, ZoomView&) { engine::Screen::SetSize(1024, 768); }},
        {"canvas scale factor", [](engine::Canvas& c, ZoomView&) { c.SetScaleFactor(2); }},
        {"canvas moved by hand",
         [](engine::Canvas& c, ZoomView&) {
             c.gameObject()->transform().SetLocalPosition({5, 5, 0});
         },
         false},
        {"canvas scaled by hand",
         [](engine::Canvas& c, ZoomView&) {
             c.gameObject()->transform().SetLocalScale({3, 3, 3});
         },
         false},
        {"holder moved",
         [](engine::Canvas& c, ZoomView&) {
             c.gameObject()->parent()->transform().SetLocalPosition({7, -3, 0});
         },
         false},
        {"holder scaled",
         [](engine::Canvas& c, ZoomView&) {
             c.gameObject()->parent()->transform().SetLocalScale({2, 2, 1});
         },
         false},
        {"canvas resized by hand",
         [](engine::Canvas& c, ZoomView&) {
             RectTransform::Of(c.gameObject())->SetSizeDelta({10, 10});
         },
         false},
        // Removed at the end of the frame; the next fit gives the canvas a new one.
        {"canvas's rectangle destroyed",
         [](engine::Canvas& c, ZoomView&) { engine::Destroy(RectTransform::Of(c.gameObject())); }, false},
    };
    for (const FitChange& c : changes) {
        SCOPED_TRACE(c.what);
        ExpectKeptLikeFresh(
            build, [&](auto& made) { c.apply(*made.first, *made.second); }, c.shows);
    }
}

// Two canvases side by side: a tree change inside one must show there, whatever the other kept.
TEST_F(CachedFrameTest, EachCanvasFollowsTheChangesInItsOwnTree) {
    struct Pair {
        GameObject* left;
        GameObject* right;
    };
    const auto build = [] {
        Pair p{MakeCanvas("Left", 1)->gameObject(), MakeCanvas("Right", 2)->gameObject()};
        for (GameObject* side : {p.left, p.right})
            for (int i = 0; i < 2; ++i)
                MakeRect("Cell" + std::to_string(i), side, {-100 + 60.f * i, 0}, {40, 40})
                    ->gameObject()
                    ->AddComponent<Image>();
        return p;
    };
    const std::pair<const char*, void (*)(Pair&)> changes[] = {
        {"a cell added to the second",
         [](Pair& p) {
             MakeRect("New", p.right, {100, 100}, {30, 30})->gameObject()->AddComponent<Image>();
         }},
        {"a cell of the second hidden", [](Pair& p) { p.right->GetChild(1)->SetActive(false); }},
        {"a cell of the first destroyed", [](Pair& p) { engine::Destroy(p.left->GetChild(0)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectKeptLikeFresh(build, change, true);
    }
}

// A graphic destroyed between kept frames is gone from the very next picture, before its removal
// completes at the end of that frame.
TEST_F(CachedFrameTest, AGraphicDestroyedAfterKeptFramesIsNotDrawnAgain) {
    Scene s = Build();
    Items();
    Items();
    engine::Destroy(s.label);
    Frame();
    std::size_t texts = 0;
    for (const auto& item : engine::Renderer::LastFrame().items())
        if (item.text)
            for (const auto& run : item.text->runs) texts += run.text == "Coins 10";
    EXPECT_EQ(texts, 0u);
}

// A world canvas hung under a moving object (a bar over someone's head) moves with it; so does an
// inner canvas that sorts on its own, and stops when it sorts with the outer one again.
TEST_F(CachedFrameTest, CanvasesFollowTheObjectsAboveThem) {
    struct Case {
        const char* what;
        bool innerSortsAlone;
    };
    for (const Case c : {Case{"world canvas", false}, Case{"inner canvas sorting alone", true}}) {
        SCOPED_TRACE(c.what);
        auto build = [&](engine::Vec3 at) {
            GameObject* holder = GameObject::Create("Holder");
            holder->transform().SetLocalPosition(at);
            engine::Canvas* canvas = MakeCanvas("Over");
            canvas->SetRenderMode(engine::RenderMode::WorldSpace);
            canvas->gameObject()->SetParent(holder);
            auto* inner = MakeRect("Inner", canvas->gameObject(), {10, 0}, {30, 30})->gameObject();
            inner->AddComponent<engine::Canvas>()->SetOverrideSorting(c.innerSortsAlone);
            MakeRect("Bar", inner, {0, 0}, {50, 8})->gameObject()->AddComponent<Image>();
            return holder;
        };
        Clean();
        build({30, -12, 0});
        const std::string expected = Describe(Items());
        Clean();
        GameObject* holder = build({0, 0, 0});
        const std::string before = Describe(Items());
        Items();
        holder->transform().SetLocalPosition({30, -12, 0});
        const std::string after = Describe(Items());
        EXPECT_NE(after, before);
        EXPECT_EQ(after, expected);
    }
}

// An inner canvas drawn on its own while its parent moved is drawn where the parent is now once the
// outer canvas draws it again.
TEST_F(CachedFrameTest, AnInnerCanvasBackWithTheOuterOneFollowsWhatMovedMeanwhile) {
    auto build = [] {
        engine::Canvas* outer = MakeCanvas("Outer");
        GameObject* holder = MakeRect("Holder", outer->gameObject(), {0, 0}, {100, 100})->gameObject();
        auto* inner =
            MakeRect("Inner", holder, {10, 0}, {30, 30})->gameObject()->AddComponent<engine::Canvas>();
        inner->SetSortingOrder(3);  // its own items sort apart from the outer canvas's
        MakeRect("Icon", inner->gameObject(), {0, 0}, {20, 20})->gameObject()->AddComponent<Image>();
        return std::pair{holder, inner};
    };
    build().first->transform().SetLocalPosition({40, -25, 0});
    const std::string expected = Describe(Items());
    Clean();
    auto [holder, inner] = build();
    Items();
    Items();
    inner->SetOverrideSorting(true);
    Frame();
    holder->transform().SetLocalPosition({40, -25, 0});
    Frame();
    inner->SetOverrideSorting(false);
    EXPECT_EQ(Describe(Items()), expected);

    // And on its own again: its items, last drawn by the outer canvas, sort as its own once more.
    Clean();
    auto fresh = build();
    fresh.first->transform().SetLocalPosition({40, -25, 0});
    fresh.second->SetOverrideSorting(true);
    const std::string alone = Describe(Items());
    Clean();
    auto [holder2, inner2] = build();
    holder2->transform().SetLocalPosition({40, -25, 0});
    inner2->SetOverrideSorting(true);
    Items();
    Items();
    inner2->SetOverrideSorting(false);
    Items();
    inner2->SetOverrideSorting(true);
    EXPECT_EQ(Describe(Items()), alone);
}

// Groups above a canvas: the nearer one stops multiplying in the farther one's alpha.
TEST_F(CachedFrameTest, ACanvasFollowsTheGroupsAboveIt) {
    auto build = [](bool ignores) {
        GameObject* outer = GameObject::Create("Outer");
        outer->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
        GameObject* inner = GameObject::Create("Inner", outer);
        auto* group = inner->AddComponent<engine::CanvasGroup>();
        group->ignoreParentGroups = ignores;
        engine::Canvas* canvas = MakeCanvas("Under");
        canvas->gameObject()->SetParent(inner);
        MakeRect("Sign", canvas->gameObject(), {0, 0}, {50, 20})->gameObject()->AddComponent<Image>();
        return group;
    };
    build(true);
    const std::string expected = Describe(Items());
    Clean();
    engine::CanvasGroup* group = build(false);
    const std::string before = Describe(Items());
    Items();
    group->ignoreParentGroups = true;
    const std::string after = Describe(Items());
    EXPECT_NE(after, before);
    EXPECT_EQ(after, expected);
}

// Art that arrives after an image was drawn as its placeholder is drawn from then on.
TEST_F(CachedFrameTest, AnImageWhoseArtArrivesLaterDrawsTheArt) {
    const std::string name = "#arrivesLater";  // art added from bytes is named so
    auto* image = MakeRect("Late", MakeCanvas("C")->gameObject(), {0, 0}, {40, 40})
                      ->gameObject()
                      ->AddComponent<Image>();
    image->SetSprite(name);
    Items();
    ASSERT_FALSE(Items().empty());
    EXPECT_EQ(Items().front().texture, "");

    const auto file = std::filesystem::path(::testing::TempDir()) / "arrives-later.png";
    ASSERT_TRUE(testsupport::WritePng(file.string(), 2, 2, [](int, int) {
        return testsupport::Rgb{0, 255, 0};
    }));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_TRUE(engine::SpriteImages::AddFromBytes(name, bytes));
    EXPECT_EQ(Items().front().texture, name);
    engine::SpriteImages::ClearCache();
}

// Layout kept between frames still follows its children after it has settled.
TEST_F(CachedFrameTest, ARowReLaysOutWhenAChildIsAddedRemovedOrResized) {
    Scene s = Build();
    for (int i = 0; i < 3; ++i) Frame();
    auto left = [](const RectTransform* r) {
        engine::Vec3 c[4];
        r->GetWorldCorners(c);
        return c[0].x;
    };
    const float second = left(s.cells[1]);
    s.cells[0]->SetSizeDelta({140, 40});
    s.row->childControlWidth = false;
    Frame();
    EXPECT_FLOAT_EQ(left(s.cells[1]), left(s.cells[0]) + 140 + 10);
    s.cells[0]->gameObject()->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(left(s.cells[1]), left(s.cells[0]));  // the first place is free again
    EXPECT_NE(left(s.cells[1]), second);
    auto* added = MakeRect("First", s.row->gameObject(), {0, 0}, {25, 40});
    added->gameObject()->SetAsFirstSibling();
    Frame();
    EXPECT_FLOAT_EQ(left(s.cells[1]), left(added) + 25 + 10);
}

}  // namespace
