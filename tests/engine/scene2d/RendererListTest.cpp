// The world renderer keeps its list of renderers between frames and rebuilds it when the tree changes.
// Items of equal keys draw in the order their renderers were asked, so after any change that order
// must be what a walk of the active objects meets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "tests/engine/scene2d/SceneFixture.h"

namespace engine {
namespace {

// Draws one item named after itself.
class Tagged final : public ComponentOf<Tagged>, public Renderer2D {
public:
    explicit Tagged(std::string tag = "") : tag(std::move(tag)) {}
    std::string tag;
    const char* TypeName() const override { return "Tagged"; }
    void Draw(const WorldDraw& draw) const override {
        DrawItem item;
        item.texture = tag;
        item.vertices = {{{0, 0}, {}}, {{1, 0}, {}}, {{0, 1}, {}}};
        item.indices = {0, 1, 2};
        draw.Submit(std::move(item));
    }
};

// The drawn tags, world items first (they sort under the overlay's).
std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    const DrawList frame = Renderer::BuildFrame();
    for (const DrawItem& item : frame.items()) out.push_back(item.texture);
    return out;
}

// What a walk of the active objects asks to draw: enabled, live renderers, those under a canvas after
// the world's.
std::vector<std::string> Walked() {
    std::vector<std::string> world, overlay;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) {
                const auto* t = dynamic_cast<const Tagged*>(c.get());
                if (!t || t->IsDestroying() || !t->enabled()) continue;
                (g.GetComponentInParent<Canvas>() ? overlay : world).push_back(t->tag);
            }
        },
        false);
    world.insert(world.end(), overlay.begin(), overlay.end());
    return world;
}

struct Tree {
    GameObject* a;
    GameObject* b;
    GameObject* c;   // under b, two renderers
    GameObject* d;   // under b, inactive
    GameObject* ui;  // a canvas, with a renderer below it
    GameObject* kept;
};

GameObject* With(GameObject* g, const std::string& tag) {
    g->AddComponent<Tagged>(tag);
    return g;
}

Tree MakeTree() {
    Tree t;
    t.a = With(GameObject::Create("a"), "a");
    t.b = With(GameObject::Create("b"), "b");
    t.c = With(GameObject::Create("c", t.b), "c");
    t.c->AddComponent<Tagged>("c2");
    t.d = With(GameObject::Create("d", t.b), "d");
    t.d->SetActive(false);
    t.ui = GameObject::Create("ui");
    t.ui->AddComponent<Canvas>();
    With(GameObject::Create("u", t.ui), "u");
    t.kept = With(GameObject::Create("kept"), "kept");
    DontDestroyOnLoad(t.kept);
    return t;
}

struct ListCase {
    const char* what;
    std::function<void(Tree&)> change;
};

using RendererListTest = SceneFixture;

TEST_F(RendererListTest, AfterEveryChangeOfTheTreeRenderersDrawInTheOrderOfAWalk) {
    const std::vector<ListCase> cases = {
        {"nothing", [](Tree&) {}},
        {"a renderer made", [](Tree& t) { With(GameObject::Create("new", t.a), "new"); }},
        {"a renderer added to an object that has one", [](Tree& t) { t.a->AddComponent<Tagged>("a2"); }},
        {"a component without drawing added before a renderer",
         [](Tree& t) {
             GameObject* g = GameObject::Create("mixed", t.b);
             g->AddComponent<Camera>()->SetEnabled(false);
             g->AddComponent<Tagged>("mixed");
         }},
        {"a root moved first", [](Tree& t) { t.b->SetAsFirstSibling(); }},
        {"a child moved among its siblings", [](Tree& t) { t.c->SetAsLastSibling(); }},
        {"a child moved to another root", [](Tree& t) { t.c->SetParent(t.a); }},
        {"a child moved to the persistent scene", [](Tree& t) { t.c->SetParent(t.kept); }},
        {"a root moved to the persistent scene", [](Tree& t) { DontDestroyOnLoad(t.a); }},
        {"a renderer moved under a canvas", [](Tree& t) { t.a->SetParent(t.ui); }},
        {"a renderer moved out from under a canvas", [](Tree& t) { t.ui->GetChild(0)->SetParent(nullptr); }},
        {"an object deactivated", [](Tree& t) { t.b->SetActive(false); }},
        {"an inactive object activated", [](Tree& t) { t.d->SetActive(true); }},
        {"a renderer disabled", [](Tree& t) { t.c->GetComponent<Tagged>()->SetEnabled(false); }},
        {"an object destroyed", [](Tree& t) { Destroy(t.b); }},
        {"one of two renderers destroyed", [](Tree& t) { Destroy(t.c->GetComponent<Tagged>()); }},
        {"a copy made", [](Tree& t) { Instantiate(t.b, t.a); }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        MainCamera();
        Tree tree = MakeTree();
        World::Step(1.f / 60);
        ASSERT_EQ(Drawn(), Walked()) << "before the change";
        c.change(tree);
        EXPECT_EQ(Drawn(), Walked());
        World::Step(1.f / 60);
        EXPECT_EQ(Drawn(), Walked()) << "after the sweep";
    }
}

}  // namespace
}  // namespace engine
