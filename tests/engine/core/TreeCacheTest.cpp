// What the frame loop and the component lookups keep between frames: the list of components a pass
// runs, and each type's cast answer. A change to the tree must show in the very next frame, as if
// nothing had been kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestKit.h"
#include "engine/core/Scene.h"

using namespace engine;
using namespace coretest;

namespace {

using TreeCacheTest = CoreTest;

// The labels of the Update messages of one frame, in order.
std::vector<std::string> UpdatesOfOneFrame() {
    Events().clear();
    World::Step(1.f / 60);
    std::vector<std::string> updates;
    for (const std::string& e : Events())
        if (e.ends_with(":Update")) updates.push_back(e.substr(0, e.size() - 7));
    return updates;
}

struct Tree {
    GameObject* a;
    GameObject* b;
    GameObject* c;  // under b
    GameObject* d;
};

Tree MakeTree() {
    Tree t;
    t.a = GameObject::Create("a");
    t.b = GameObject::Create("b");
    t.c = GameObject::Create("c", t.b);
    t.d = GameObject::Create("d");
    for (GameObject* g : {t.a, t.b, t.c, t.d}) g->AddComponent<Probe>(g->name());
    return t;
}

struct TreeChange {
    const char* what;
    std::function<void(Tree&)> change;
    std::vector<std::string> next;       // Update order of the frame after the change
    std::vector<std::string> following;  // and of the frame after that
};

TEST_F(TreeCacheTest, EachChangeOfTheTreeShowsInTheNextFrames) {
    const std::vector<std::string> all = {"a", "b", "c", "d"};
    const std::vector<TreeChange> changes = {
        {"nothing", [](Tree&) {}, all, all},
        {"an object deactivated", [](Tree& t) { t.b->SetActive(false); }, {"a", "d"}, {"a", "d"}},
        {"an object deactivated and activated again",
         [](Tree& t) {
             t.b->SetActive(false);
             t.b->SetActive(true);
         },
         all, all},
        {"a component disabled",
         [](Tree& t) { t.c->GetComponent<Probe>()->SetEnabled(false); },
         {"a", "b", "d"},
         {"a", "b", "d"}},
        {"a root moved first",
         [](Tree& t) { t.d->SetAsFirstSibling(); },
         {"d", "a", "b", "c"},
         {"d", "a", "b", "c"}},
        {"a child moved to another parent",
         [](Tree& t) { t.c->SetParent(t.a); },
         {"a", "c", "b", "d"},
         {"a", "c", "b", "d"}},
        {"a root kept across loads",
         [](Tree& t) { DontDestroyOnLoad(t.a); },
         {"b", "c", "d", "a"},
         {"b", "c", "d", "a"}},
        {"an object destroyed", [](Tree& t) { Destroy(t.b); }, {"a", "d"}, {"a", "d"}},
        {"a component destroyed",
         [](Tree& t) { Destroy(t.d->GetComponent<Probe>()); },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        // New components start in the next frame and run from then on.
        {"a component added",
         [](Tree& t) { t.a->AddComponent<Probe>("a2"); },
         {"a", "a2", "b", "c", "d"},
         {"a", "a2", "b", "c", "d"}},
        {"an object made",
         [](Tree& t) { GameObject::Create("e", t.c)->AddComponent<Probe>("e"); },
         {"a", "b", "c", "e", "d"},
         {"a", "b", "c", "e", "d"}},
        {"a copy made",
         [](Tree& t) { Instantiate(t.d, t.a); },
         {"a", "d", "b", "c", "d"},
         {"a", "d", "b", "c", "d"}},
        // Objects whose components have no frame messages change the tree but not what a pass runs,
        // except through what lies below them.
        {"objects without frame messages made, hidden and destroyed",
         [](Tree& t) {
             GameObject* plain = GameObject::Create("plain", t.b);
             plain->AddComponent<Owner>();
             plain->SetActive(false);
             Destroy(GameObject::Create("gone", t.a));
         },
         all, all},
        {"a parent without components deactivated",
         [](Tree& t) {
             GameObject* holder = GameObject::Create("holder");
             t.a->SetParent(holder);
             holder->SetActive(false);
         },
         {"b", "c", "d"},
         {"b", "c", "d"}},
        {"an object moved under a hidden one, which is then shown",
         [](Tree& t) {
             GameObject* hidden = GameObject::Create("hidden", t.d);
             hidden->AddComponent<Owner>();
             hidden->SetActive(false);
             t.a->SetParent(hidden);
             hidden->SetActive(true);
         },
         {"b", "c", "d", "a"},
         {"b", "c", "d", "a"}},
        {"a plain object deleted while a frame component is destroyed",
         [](Tree& t) {
             Destroy(GameObject::Create("plain", t.c));
             Destroy(t.b->GetComponent<Probe>());
         },
         {"a", "c", "d"},
         {"a", "c", "d"}},
    };
    for (const TreeChange& c : changes) {
        SCOPED_TRACE(c.what);
        World::Reset();
        Tree tree = MakeTree();
        World::Step(1.f / 60);
        ASSERT_EQ(UpdatesOfOneFrame(), all) << "the frame before the change";
        c.change(tree);
        EXPECT_EQ(UpdatesOfOneFrame(), c.next);
        EXPECT_EQ(UpdatesOfOneFrame(), c.following);
    }
}

// An object asked whether it is active, then something above it changes: the next answer is the new
// one. Each change returns the object to ask.
struct ActiveCase {
    const char* what;
    std::function<GameObject*(Tree&)> change;
    bool active;
};

TEST_F(TreeCacheTest, ActiveInHierarchyFollowsEveryChangeAbove) {
    const std::vector<ActiveCase> cases = {
        {"its parent deactivated",
         [](Tree& t) {
             t.b->SetActive(false);
             return t.c;
         },
         false},
        {"its parent activated again",
         [](Tree& t) {
             t.b->SetActive(false);
             EXPECT_FALSE(t.c->activeInHierarchy());
             t.b->SetActive(true);
             return t.c;
         },
         true},
        {"moved under an inactive object",
         [](Tree& t) {
             t.a->SetActive(false);
             EXPECT_TRUE(t.c->activeInHierarchy());
             t.c->SetParent(t.a);
             return t.c;
         },
         false},
        {"moved out from under an inactive object",
         [](Tree& t) {
             t.b->SetActive(false);
             EXPECT_FALSE(t.c->activeInHierarchy());
             t.c->SetParent(nullptr);
             return t.c;
         },
         true},
        {"made under an inactive object",
         [](Tree& t) {
             t.b->SetActive(false);
             return GameObject::Create("e", t.c);
         },
         false},
        {"copied from under an inactive object to the roots",
         [](Tree& t) {
             t.b->SetActive(false);
             return Instantiate(t.c);
         },
         true},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        Tree tree = MakeTree();
        ASSERT_TRUE(tree.c->activeInHierarchy());
        GameObject* asked = c.change(tree);
        EXPECT_EQ(asked->activeInHierarchy(), c.active);
        World::Step(1.f / 60);
        EXPECT_EQ(asked->activeInHierarchy(), c.active) << "a frame later";
    }
}

// A base that is not the first one: its pointer differs from the component's.
struct Scored {
    virtual ~Scored() = default;
    int score = 0;
};

class Plain : public Component {};
class WithScore : public Component, public Scored {};
class Derived : public WithScore {};

TEST_F(TreeCacheTest, TypeLookupsAnswerForEachMostDerivedType) {
    GameObject* g = GameObject::Create("g");
    Plain* plain = g->AddComponent<Plain>();
    WithScore* scored = g->AddComponent<WithScore>();
    Derived* derived = g->AddComponent<Derived>();
    derived->score = 7;
    // Asked twice: the second answer comes from what the first remembered.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(g->GetComponent<Scored>(), static_cast<Scored*>(scored));
        const std::vector<Scored*> all = g->GetComponents<Scored>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], static_cast<Scored*>(derived));
        EXPECT_EQ(all[1]->score, 7);
        EXPECT_EQ(g->GetComponent<Derived>(), derived);
        EXPECT_EQ(g->GetComponent<Plain>(), plain);
        EXPECT_EQ(ComponentCast<Scored>(static_cast<Component*>(plain)), nullptr);
        EXPECT_EQ(ComponentCast<const WithScore>(static_cast<const Component*>(derived)), derived);
    }
    Destroy(scored);
    World::Step(1.f / 60);
    EXPECT_EQ(g->GetComponent<Scored>(), static_cast<Scored*>(derived));
}

}  // namespace
