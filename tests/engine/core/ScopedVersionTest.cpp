// The tree versions scoped to one object: its place (itself and the objects above it) and its subtree.
// Caches keyed on them must see every change within their reach, and a change elsewhere must leave them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CoreTestKit.h"

using namespace engine;
using namespace coretest;

namespace {

using ScopedVersionTest = CoreTest;

// holder > mid > target > {leaf, second, hidden (inactive)}; holder > sibling; other (a root).
struct Tree {
    // Plain pointers into the current world; a reset or a destroyed object leaves them unusable,
    // so each case builds a new tree.
    GameObject *holder, *mid, *target, *leaf, *second, *hidden, *sibling, *other;
};

Tree MakeTree() {
    Tree t;
    t.holder = GameObject::Create("holder");
    t.mid = GameObject::Create("mid", t.holder);
    t.target = GameObject::Create("target", t.mid);
    t.leaf = GameObject::Create("leaf", t.target);
    t.second = GameObject::Create("second", t.target);
    t.hidden = GameObject::Create("hidden", t.target);
    t.sibling = GameObject::Create("sibling", t.holder);
    t.other = GameObject::Create("other");
    // The object called second is left out and starts without a probe, so the case that gives a
    // child a component adds its first one.
    for (GameObject* g : {t.holder, t.mid, t.target, t.leaf, t.hidden, t.sibling, t.other})
        g->AddComponent<Probe>(g->name());
    // Done after the probe is added, so the inactive child has a component that a case can
    // disable.
    t.hidden->SetActive(false);
    return t;
}

// One change to the tree and which of the target's two versions it must move. A change above the
// target moves both, since its subtree is affected too; a change below moves only the subtree
// version. No row moves the place alone.
struct ScopeCase {
    const char* what;
    std::function<void(Tree&)> change;
    bool place;    // the target's place version moves
    bool subtree;  // its subtree version moves
};

TEST_F(ScopedVersionTest, EachChangeMovesTheVersionsWithinItsReachOnly) {
    const std::vector<ScopeCase> cases = {
        {"nothing", [](Tree&) {}, false, false},
        {"an object made under another root", [](Tree& t) { GameObject::Create("x", t.other); }, false,
         false},
        {"another root deactivated", [](Tree& t) { t.other->SetActive(false); }, false, false},
        {"a sibling branch given a component", [](Tree& t) { t.sibling->AddComponent<Probe>(); }, false,
         false},
        {"a sibling branch destroyed", [](Tree& t) { Destroy(t.sibling); }, false, false},
        {"an object made under the target's parent", [](Tree& t) { GameObject::Create("x", t.mid); }, false,
         false},
        {"an object above deactivated", [](Tree& t) { t.mid->SetActive(false); }, true, true},
        {"an object above given a component", [](Tree& t) { t.holder->AddComponent<Probe>(); }, true, true},
        {"a component above disabled", [](Tree& t) { t.mid->GetComponent<Probe>()->SetEnabled(false); }, true,
         true},
        {"a component above destroyed", [](Tree& t) { Destroy(t.holder->GetComponent<Probe>()); }, true,
         true},
        {"the target moved to another parent", [](Tree& t) { t.target->SetParent(t.sibling); }, true, true},
        {"an object above moved to another parent", [](Tree& t) { t.mid->SetParent(t.other); }, true, true},
        {"the root above kept across loads", [](Tree& t) { DontDestroyOnLoad(t.holder); }, true, true},
        {"the target moved among its siblings",
         [](Tree& t) {
             // Gives the target a later sibling to move past. Making this object moves neither
             // version, as an earlier row shows, so any movement seen comes from the reordering.
             GameObject::Create("x", t.mid);
             t.target->SetAsLastSibling();
         },
         true, true},
        {"a child deactivated", [](Tree& t) { t.leaf->SetActive(false); }, false, true},
        {"a child given a component", [](Tree& t) { t.second->AddComponent<Probe>(); }, false, true},
        {"a child's component disabled", [](Tree& t) { t.leaf->GetComponent<Probe>()->SetEnabled(false); },
         false, true},
        {"an inactive child's component disabled",
         [](Tree& t) { t.hidden->GetComponent<Probe>()->SetEnabled(false); }, false, true},
        {"a child's component destroyed", [](Tree& t) { Destroy(t.leaf->GetComponent<Probe>()); }, false,
         true},
        {"an object made under a child", [](Tree& t) { GameObject::Create("x", t.leaf); }, false, true},
        {"a copy made under a child", [](Tree& t) { Instantiate(t.other, t.leaf); }, false, true},
        {"a child moved out", [](Tree& t) { t.leaf->SetParent(t.other); }, false, true},
        {"an object moved in", [](Tree& t) { t.other->SetParent(t.second); }, false, true},
        {"the children reordered", [](Tree& t) { t.second->SetAsFirstSibling(); }, false, true},
        {"a child destroyed", [](Tree& t) { Destroy(t.second); }, false, true},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        // A new tree for each case, because the changes move, disable and destroy parts of it. No
        // case destroys the target, so its versions can still be read afterwards.
        Tree tree = MakeTree();
        World::Step(1.f / 60);  // the components start: the versions move, then hold
        const std::uint64_t tree0 = World::TreeVersion();
        const std::uint64_t place = World::PlaceVersion(*tree.target);
        const std::uint64_t subtree = World::SubtreeVersion(*tree.target);
        World::Step(1.f / 60);
        // If a frame without changes moved a version, the differences measured below could not be
        // put down to the change, so the test stops here.
        ASSERT_EQ(World::TreeVersion(), tree0) << "a quiet frame moves nothing";
        c.change(tree);
        World::Step(1.f / 60);  // the sweep deletes what was destroyed
        // Compares moved or not with the expected value, so a version that moves without need
        // fails just like one that stays when it should move.
        EXPECT_EQ(World::PlaceVersion(*tree.target) != place, c.place);
        EXPECT_EQ(World::SubtreeVersion(*tree.target) != subtree, c.subtree);
        // Whatever moves a scoped version moves the world's.
        if (c.place || c.subtree) {
            // Checked in one direction only: a change outside the target's reach may move the
            // world's version while both scoped ones hold, so rows with two false values claim
            // nothing about it.
            EXPECT_NE(World::TreeVersion(), tree0);
        }
    }
}

TEST_F(ScopedVersionTest, AnObjectMadeWhereADeletedOneWasIsNewerThanAnyKeptVersion) {
    GameObject* gone = GameObject::Create("gone");
    // Stands for the version a cache would have stored for an object that is later deleted.
    const std::uint64_t kept = World::SubtreeVersion(*gone);
    Destroy(gone);
    // The step frees the destroyed object, so its memory may be used again for one of the objects
    // made below.
    World::Step(1.f / 60);
    // Several tries give the allocator more chances to hand out the old address. If a new object
    // there could show the kept version, a cache keyed on address and version would take it for
    // the deleted one.
    for (int i = 0; i < 8; ++i) {
        GameObject* fresh = GameObject::Create("fresh");
        EXPECT_GT(World::SubtreeVersion(*fresh), kept);
        // The place version is held against the kept subtree version as well, so a new object must
        // start above it in both.
        EXPECT_GT(World::PlaceVersion(*fresh), kept);
    }
}

}  // namespace
