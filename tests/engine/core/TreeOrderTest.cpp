// Components put in tree order from a list, without walking the world: the result must be what a walk
// of the active objects meets, after any change of the tree, whatever order the list came in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CoreTestKit.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeOrder.h"

using namespace engine;
using namespace coretest;

namespace {

using TreeOrderTest = CoreTest;

std::string Label(const Component* c) {
    const auto* p = dynamic_cast<const Probe*>(c);
    return p ? p->label : c->name() + "?";
}

// What a walk of the active objects meets.
std::vector<std::string> Walked() {
    std::vector<std::string> out;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) out.push_back(Label(c.get()));
        },
        false);
    return out;
}

// Every attached component, inactive objects included.
std::vector<const Component*> Attached() {
    std::vector<const Component*> out;
    World::ForEachObject(
        [&](GameObject& g) {
            for (const auto& c : g.components()) out.push_back(c.get());
        },
        true);
    return out;
}

// `given` shuffled, in tree order.
std::vector<std::string> Ordered(std::vector<const Component*> given) {
    std::shuffle(given.begin(), given.end(), std::mt19937(7));
    std::vector<std::size_t> order;
    detail::InTreeOrder(given, order);
    std::vector<std::string> out;
    for (std::size_t i : order) out.push_back(Label(given[i]));
    return out;
}

// Two roots with children and grandchildren, an inactive branch, one object with two components, a
// long row of siblings and a root kept across loads.
struct Tree {
    GameObject* a;
    GameObject* b;  // three components
    GameObject* c;  // under b, two components
    GameObject* d;  // under b, inactive
    GameObject* e;  // under d
    GameObject* row;
    std::vector<GameObject*> cells;  // under row, more than a short list
    GameObject* kept;                // persistent
};

GameObject* With(GameObject* g, const std::string& label) {
    g->AddComponent<Probe>(label);
    return g;
}

Tree MakeTree() {
    Tree t;
    t.a = With(GameObject::Create("a"), "a");
    t.b = With(GameObject::Create("b"), "b");
    t.b->AddComponent<Probe>("b2");
    t.b->AddComponent<Probe>("b3");
    t.c = With(GameObject::Create("c", t.b), "c");
    t.c->AddComponent<Probe>("c2");
    t.d = With(GameObject::Create("d", t.b), "d");
    t.e = With(GameObject::Create("e", t.d), "e");
    t.d->SetActive(false);
    t.row = GameObject::Create("row");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "r" + std::to_string(i);
        t.cells.push_back(i % 10 == 3 ? With(GameObject::Create(name, t.row), name)
                                      : GameObject::Create(name, t.row));
    }
    t.kept = With(GameObject::Create("kept"), "kept");
    DontDestroyOnLoad(t.kept);
    return t;
}

struct OrderCase {
    const char* what;
    std::function<void(Tree&)> change;
};

TEST_F(TreeOrderTest, EveryChangeOfTheTreeGivesTheOrderOfAWalk) {
    const std::vector<OrderCase> cases = {
        {"nothing", [](Tree&) {}},
        {"an object made under another", [](Tree& t) { With(GameObject::Create("new", t.a), "new"); }},
        {"a root moved first", [](Tree& t) { t.row->SetAsFirstSibling(); }},
        {"a child moved among its siblings", [](Tree& t) { t.c->SetAsLastSibling(); }},
        {"a cell of a long row moved first", [](Tree& t) { t.cells[33]->SetSiblingIndex(0); }},
        {"a child moved to another root", [](Tree& t) { t.c->SetParent(t.a); }},
        {"a child moved to the root of another scene", [](Tree& t) { t.c->SetParent(t.kept); }},
        {"a root kept across loads", [](Tree& t) { DontDestroyOnLoad(t.a); }},
        {"a persistent object moved into the scene", [](Tree& t) { t.kept->SetParent(t.b); }},
        {"an object deactivated", [](Tree& t) { t.b->SetActive(false); }},
        {"an inactive object activated", [](Tree& t) { t.d->SetActive(true); }},
        {"an inactive object moved out from under its parent", [](Tree& t) { t.e->SetParent(t.a); }},
        {"an object destroyed", [](Tree& t) { Destroy(t.b); }},
        {"a cell of a long row destroyed", [](Tree& t) { Destroy(t.cells[13]); }},
        {"one of two components destroyed", [](Tree& t) { Destroy(t.c->GetComponent<Probe>()); }},
        {"a component added to an object that has others", [](Tree& t) { t.c->AddComponent<Probe>("c3"); }},
        {"a copy made", [](Tree& t) { Instantiate(t.b, t.kept); }},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        Tree tree = MakeTree();
        World::Step(1.f / 60);
        Probe loose("loose");  // on no object
        std::vector<const Component*> given = Attached();
        given.push_back(&loose);
        c.change(tree);
        // Those of a destroyed tree are still there until the sweep, and still in the list.
        std::set<const Component*> seen(given.begin(), given.end());
        for (const Component* added : Attached())
            if (seen.insert(added).second) given.push_back(added);
        EXPECT_EQ(Ordered(given), Walked());
        World::Step(1.f / 60);
        given = Attached();
        given.push_back(&loose);
        EXPECT_EQ(Ordered(given), Walked()) << "after the sweep";
    }
}

// A handler of the old scene's teardown makes an object: it goes into the scene being loaded, which a
// walk does not reach until the load has put it with the loaded scenes.
TEST_F(TreeOrderTest, AnObjectMadeWhileASceneIsReplacedWaitsForItsScene) {
    static const Component* made = nullptr;
    made = nullptr;
    SceneManager::Register("first", [](Scene&) {
        With(GameObject::Create("old"), "old")->GetComponent<Probe>()->onDestroy = [](Probe&) {
            made = GameObject::Create("made")->AddComponent<Probe>("made");
        };
    });
    SceneManager::Register("second", [](Scene&) {});
    SceneManager::LoadScene("first");
    World::Step(1.f / 60);
    std::vector<std::string> during, walked;
    SceneManager::sceneUnloaded().Connect([&](Scene&) {
        ASSERT_NE(made, nullptr);
        during = Ordered({made});
        walked = Walked();
    });
    SceneManager::LoadScene("second");
    World::Step(1.f / 60);
    EXPECT_EQ(walked, std::vector<std::string>{});
    EXPECT_EQ(during, walked);
    EXPECT_EQ(Ordered({made}), std::vector<std::string>{"made"}) << "once its scene is loaded";
}

}  // namespace
