// The UI keeps its list of canvases between frames and rebuilds it when the tree changes. Canvases of
// equal keys draw, and take the pointer, in tree order, so after any change the list must be what a
// walk of the active objects meets; each canvas keeps what it found on its parents, which must follow
// the tree as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "UiTestKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

using namespace engine;

namespace {

using CanvasListTest = uitest::UiTest;

std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> out;
    for (const Canvas* c : canvases) out.push_back(c->name());
    return out;
}

// The canvases on the parents of a canvas's object, nearest first, found afresh.
std::vector<Canvas*> CanvasesAbove(const Canvas& canvas) {
    std::vector<Canvas*> out;
    for (GameObject* p = canvas.gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) out.push_back(c);
    return out;
}

// The sorting canvases a walk of the active objects meets; every canvas here has the same key.
std::vector<std::string> Walked() {
    std::vector<Canvas*> out;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) {
                auto* canvas = dynamic_cast<Canvas*>(c.get());
                if (canvas && canvas->isActiveAndEnabled() && !canvas->IsDestroying() &&
                    (canvas->overrideSorting() || CanvasesAbove(*canvas).empty()))
                    out.push_back(canvas);
            }
        },
        false);
    return Names(out);
}

// Each canvas's root and the canvas it sorts with are what its parents hold now.
void ExpectCanvasesAboveAsFound() {
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) {
                const auto* canvas = dynamic_cast<const Canvas*>(c.get());
                if (!canvas) continue;
                SCOPED_TRACE(g.name());
                const std::vector<Canvas*> above = CanvasesAbove(*canvas);
                EXPECT_EQ(canvas->isRootCanvas(), above.empty());
                EXPECT_EQ(canvas->rootCanvas(), above.empty() ? canvas : above.back());
                const Canvas* sorting = canvas;
                while (!sorting->overrideSorting() && !CanvasesAbove(*sorting).empty())
                    sorting = CanvasesAbove(*sorting).front();
                EXPECT_EQ(canvas->sortingCanvas(), sorting);
            }
        },
        true);
}

struct Tree {
    GameObject* a;
    GameObject* b;
    GameObject* nested;  // under b, sorting on its own
    GameObject* inner;   // under b, sorting with b
    GameObject* hidden;  // inactive root
    GameObject* kept;
};

GameObject* WithCanvas(GameObject* g, bool override = false) {
    g->AddComponent<Canvas>()->SetOverrideSorting(override);
    return g;
}

Tree MakeTree() {
    Tree t;
    t.a = WithCanvas(GameObject::Create("a"));
    t.b = WithCanvas(GameObject::Create("b"));
    t.nested = WithCanvas(GameObject::Create("nested", GameObject::Create("holder", t.b)), true);
    t.inner = WithCanvas(GameObject::Create("inner", t.b));
    t.hidden = WithCanvas(GameObject::Create("hidden"));
    t.hidden->SetActive(false);
    t.kept = WithCanvas(GameObject::Create("kept"));
    DontDestroyOnLoad(t.kept);
    return t;
}

struct ListCase {
    const char* what;
    std::function<void(Tree&)> change;
};

TEST_F(CanvasListTest, AfterEveryChangeOfTheTreeTheCanvasesComeInTheOrderOfAWalk) {
    const std::vector<ListCase> cases = {
        {"nothing", [](Tree&) {}},
        {"a canvas made", [](Tree& t) { WithCanvas(GameObject::Create("new", t.a), true); }},
        {"a canvas added to an object that has other components",
         [](Tree& t) {
             GameObject* g = GameObject::Create("late", t.kept);
             RectTransform::Ensure(g);
             WithCanvas(g, true);
         }},
        {"a root moved first", [](Tree& t) { t.b->SetAsFirstSibling(); }},
        {"a nested canvas moved among its siblings", [](Tree& t) { t.nested->parent()->SetAsLastSibling(); }},
        {"a nested canvas moved to another root", [](Tree& t) { t.nested->SetParent(t.a); }},
        {"a canvas moved under another, where it no longer sorts", [](Tree& t) { t.a->SetParent(t.b); }},
        {"a root moved to the persistent scene", [](Tree& t) { DontDestroyOnLoad(t.a); }},
        {"a persistent canvas moved into the scene",
         [](Tree& t) {
             t.kept->GetComponent<Canvas>()->SetOverrideSorting(true);
             t.kept->SetParent(t.b);
         }},
        {"an object deactivated", [](Tree& t) { t.b->SetActive(false); }},
        {"an inactive object activated", [](Tree& t) { t.hidden->SetActive(true); }},
        {"a canvas disabled", [](Tree& t) { t.a->GetComponent<Canvas>()->SetEnabled(false); }},
        {"an object destroyed", [](Tree& t) { Destroy(t.b); }},
        {"only the canvas destroyed", [](Tree& t) { Destroy(t.a->GetComponent<Canvas>()); }},
        {"the canvas above others destroyed", [](Tree& t) { Destroy(t.b->GetComponent<Canvas>()); }},
        {"a canvas added above others", [](Tree& t) { t.nested->parent()->AddComponent<Canvas>(); }},
        // Asked between, so what was found above is kept when the canvas goes.
        {"the nearer of two canvases above destroyed",
         [](Tree& t) {
             Canvas* nearer = t.nested->parent()->AddComponent<Canvas>();
             nearer->SetOverrideSorting(true);
             WithCanvas(GameObject::Create("deep", t.nested->parent()));
             ExpectCanvasesAboveAsFound();
             Destroy(nearer);
         }},
        {"the topmost of two canvases above destroyed",
         [](Tree& t) {
             t.nested->parent()->AddComponent<Canvas>()->SetOverrideSorting(true);
             ExpectCanvasesAboveAsFound();
             Destroy(t.b->GetComponent<Canvas>());
         }},
        {"a copy made", [](Tree& t) { Instantiate(t.b, t.kept); }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        Tree tree = MakeTree();
        World::Step(1.f / 60);
        ASSERT_EQ(Names(UiSystem::SortedCanvases()), Walked()) << "before the change";
        ExpectCanvasesAboveAsFound();
        c.change(tree);
        EXPECT_EQ(Names(UiSystem::SortedCanvases()), Walked());
        ExpectCanvasesAboveAsFound();
        World::Step(1.f / 60);
        EXPECT_EQ(Names(UiSystem::SortedCanvases()), Walked()) << "after the sweep";
        ExpectCanvasesAboveAsFound();
    }
}

// The sorting canvases a walk meets, in drawing order: a stable sort of their keys, asked afresh.
std::vector<std::string> WalkedInDrawingOrder() {
    std::vector<Canvas*> out;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components())
                if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && IsSortingCanvas(*canvas))
                    out.push_back(canvas);
        },
        false);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const DrawKey x = a->sortKey(), y = b->sortKey();
        return std::tie(x.queue, x.layer, x.order) < std::tie(y.queue, y.layer, y.order);
    });
    return Names(out);
}

// The sorted canvases are kept between frames while nothing they are sorted by changed: every
// setting a key is made of must show at once, with no change to the tree.
TEST_F(CanvasListTest, TheSortedCanvasesFollowEveryKeyChangedAfterKeptFrames) {
    const std::vector<ListCase> cases = {
        {"an order raised", [](Tree& t) { t.a->GetComponent<Canvas>()->SetSortingOrder(5); }},
        {"an order lowered", [](Tree& t) { t.kept->GetComponent<Canvas>()->SetSortingOrder(-5); }},
        {"a layer named", [](Tree& t) { t.a->GetComponent<Canvas>()->SetSortingLayerName("Popup"); }},
        {"the layer order changed",
         [](Tree&) {
             SortingLayers::SetOrder({"Popup", "Default"});
         }},
        {"a nested canvas sorts with its parent",
         [](Tree& t) { t.nested->GetComponent<Canvas>()->SetOverrideSorting(false); }},
        {"an inner canvas sorts on its own",
         [](Tree& t) {
             t.inner->GetComponent<Canvas>()->SetOverrideSorting(true);
             t.inner->GetComponent<Canvas>()->SetSortingOrder(-1);
         }},
        {"a canvas drawn through a camera",
         [](Tree& t) {
             auto* canvas = t.kept->GetComponent<Canvas>();
             canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
             canvas->SetWorldCamera(t.a->GetComponent<RectTransform>());
         }},
        // Without its camera it draws as an overlay, until one is set.
        {"a camera set",
         [](Tree& t) { t.b->GetComponent<Canvas>()->SetWorldCamera(t.a->GetComponent<RectTransform>()); }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        SortingLayers::SetOrder({"Default", "Popup"});
        Tree tree = MakeTree();
        tree.b->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        tree.nested->GetComponent<Canvas>()->SetSortingLayerName("Popup");
        World::Step(1.f / 60);
        World::Step(1.f / 60);
        const std::vector<std::string> before = Names(UiSystem::SortedCanvases());
        ASSERT_EQ(before, WalkedInDrawingOrder());
        c.change(tree);
        EXPECT_EQ(Names(UiSystem::SortedCanvases()), WalkedInDrawingOrder());
        EXPECT_NE(Names(UiSystem::SortedCanvases()), before) << "the change shows nothing";
    }
}

struct LayerCase {
    const char* what;
    std::function<void(Canvas&)> change;
    int index;  // -1: whatever the layer table now says
};

// The layer index is kept between frames: it must follow a new name and a new order of layers.
TEST_F(CanvasListTest, TheSortingLayerIndexFollowsItsNameAndTheLayerOrder) {
    const std::vector<LayerCase> cases = {
        {"another name", [](Canvas& c) { c.SetSortingLayerName("Popup"); }, 1},
        {"another layer order",
         [](Canvas&) {
             SortingLayers::SetOrder({"Default", "Tutorial", "Popup"});
         },
         1},
        {"the layers reset to the built-in ones", [](Canvas&) { SortingLayers::Reset(); }, -1},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        SortingLayers::SetOrder({"Default", "Popup", "Tutorial"});
        Canvas* canvas = MakeCanvas("c", 0, "Tutorial");
        ASSERT_EQ(canvas->sortingLayerIndex(), 2);
        c.change(*canvas);
        const int index = c.index >= 0 ? c.index : SortingLayers::IndexOf("Tutorial");
        ASSERT_NE(index, 2);
        EXPECT_EQ(canvas->sortingLayerIndex(), index);
        EXPECT_EQ(canvas->sortKey().layer, index);
    }
}

}  // namespace
