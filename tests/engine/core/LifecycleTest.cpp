/*
 * Checks which lifecycle messages components receive, in what order and in which frame, as objects
 * are created, switched on and off, moved and destroyed. Probes append each message to the shared
 * list from Events, and the tests compare that list with an exact sequence, clearing it between
 * phases. Awake, OnEnable and the OnDisable of a deactivation are recorded during the call that
 * causes them, whereas Start, the update passes and the destroy messages need a World::Step. The
 * hooks on a probe let a test change the tree in the middle of such a pass.
 */
#include <gtest/gtest.h>

#include "CoreTestKit.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace coretest;

namespace {

class LifecycleTest : public CoreTest {
protected:
    // root(R) -> child(C) -> grandchild(G), each with a Probe named after it.
    void BuildTree() {
        // Each object is active and gets its probe before the next is made, so the creation
        // messages come out in the order R, C, G.
        root = GameObject::Create("root");
        r = root->AddComponent<Probe>("R");
        child = GameObject::Create("child", root);
        c = child->AddComponent<Probe>("C");
        grandchild = GameObject::Create("grandchild", child);
        g = grandchild->AddComponent<Probe>("G");
    }
    // Plain pointers that own nothing. Once a destroyed object has been swept by a step they must
    // not be followed, so the tests look at it through handles taken earlier.
    GameObject *root = nullptr, *child = nullptr, *grandchild = nullptr;
    Probe *r = nullptr, *c = nullptr, *g = nullptr;
};

TEST_F(LifecycleTest, CreationAwakesAtOnceAndStartsBeforeTheFirstUpdate) {
    BuildTree();
    EXPECT_EQ(Events(), (Lines{"R:Awake", "R:OnEnable", "C:Awake", "C:OnEnable", "G:Awake", "G:OnEnable"}));
    Events().clear();
    Steps(1);
    // Each pass covers the whole tree before the next begins: all Starts, then all Updates, then
    // all LateUpdates.
    EXPECT_EQ(Events(), (Lines{"R:Start", "C:Start", "G:Start", "R:Update", "C:Update", "G:Update",
                               "R:LateUpdate", "C:LateUpdate", "G:LateUpdate"}));
    Events().clear();
    Steps(1);
    EXPECT_EQ(Events(),
              (Lines{"R:Update", "C:Update", "G:Update", "R:LateUpdate", "C:LateUpdate", "G:LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationChangesRunEnableAndDisableParentFirstAndNeverRepeatAwakeOrStart) {
    BuildTree();
    Steps(1);
    Events().clear();

    child->SetActive(false);
    // Deactivation reaches the parent first, the reverse of destruction, where the grandchild is
    // disabled before the child.
    EXPECT_EQ(Events(), (Lines{"C:OnDisable", "G:OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // Only the child's own flag was changed. The grandchild keeps its flag and is inactive merely
    // through its parent.
    EXPECT_TRUE(grandchild->activeSelf());
    Events().clear();
    Steps(1);
    EXPECT_EQ(Lifecycle(true), (Lines{"R:Update", "R:LateUpdate"}));

    Events().clear();
    grandchild->SetActive(false);  // already inactive in hierarchy: no message
    EXPECT_TRUE(Events().empty());
    child->SetActive(true);
    // The grandchild was switched off by itself in the meantime, so turning the child back on does
    // not enable it.
    EXPECT_EQ(Events(), (Lines{"C:OnEnable"}));
    grandchild->SetActive(true);
    EXPECT_EQ(Events(), (Lines{"C:OnEnable", "G:OnEnable"}));
    Events().clear();
    Steps(1);
    EXPECT_EQ(Lifecycle(), Lines{});  // no second Awake or Start
    // The probe updated in the first frame and in the last; the frame between them passed while it
    // was inactive.
    EXPECT_EQ(g->updates, 2);
}

TEST_F(LifecycleTest, InactiveOrDisabledComponentsWaitForActivation) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("H");
    auto* off = GameObject::Create("off")->AddComponent<Probe>("D");
    off->SetEnabled(false);
    // D was created active, so its Awake, OnEnable and OnDisable are already recorded and are
    // dropped here. H has recorded nothing, because it was added to an inactive object.
    Events().clear();
    // D was disabled before its first frame: it must not start until enabled again.
    Steps(2);
    EXPECT_EQ(Lifecycle(true), Lines{});

    hidden->SetActive(true);
    off->SetEnabled(true);
    // Only H still needs its Awake. D had one at creation, so enabling it again sends just
    // OnEnable.
    EXPECT_EQ(Events(), (Lines{"H:Awake", "H:OnEnable", "D:OnEnable"}));
    Events().clear();
    Steps(1);
    EXPECT_EQ(Lifecycle(), (Lines{"H:Start", "D:Start"}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndSweepsChildrenFirstDisableBeforeDestroy) {
    BuildTree();
    Steps(1);
    Events().clear();
    // Handles are taken before the destruction because they turn false as soon as the object is
    // marked, while the object itself remains until the sweep.
    Handle<GameObject> childHandle(child);
    Handle<Probe> grandchildProbe(g);

    Destroy(child);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(grandchildProbe);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(root->Find("child"), nullptr);
    EXPECT_TRUE(Events().empty()) << "messages wait for the end-of-frame sweep";

    Steps(1);
    // The sweep makes two rounds over the subtree, disabling every component before destroying
    // any, and goes from the deepest object upwards in both. C and G get no Update, since they
    // were marked before the frame began.
    EXPECT_EQ(Lifecycle(true), (Lines{"R:Update", "R:LateUpdate", "G:OnDisable", "C:OnDisable", "G:OnDestroy",
                                      "C:OnDestroy"}));
    // The handle still gives its id after it has expired, which allows a check that the id no
    // longer finds an object.
    EXPECT_EQ(Object::Find(childHandle.Id()), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsTheVictimsLaterMessagesThisFrame) {
    BuildTree();
    Steps(1);
    Events().clear();
    // R destroys the subtree under it and then itself while the Update pass runs.
    r->onUpdate = [&](Probe& self) {
        Destroy(child);
        Destroy(self.gameObject());
    };
    Steps(1);
    // The two Destroy calls are swept one after the other: the child's subtree is disabled and
    // destroyed in full before R gets its OnDisable. R also misses the LateUpdate of this frame.
    EXPECT_EQ(Events(), (Lines{"R:Update", "G:OnDisable", "C:OnDisable", "G:OnDestroy", "C:OnDestroy",
                               "R:OnDisable", "R:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    BuildTree();
    Steps(1);
    Events().clear();
    Destroy(c);
    EXPECT_EQ(child->GetComponent<Probe>(), nullptr);
    Steps(1);
    EXPECT_EQ(Lifecycle(), (Lines{"C:OnDisable", "C:OnDestroy"}));
    // GetComponent stopped finding the probe at once, but the component list is checked only after
    // the step that sweeps it out.
    EXPECT_TRUE(child->components().empty());
    EXPECT_EQ(root->Find("child"), child);
    EXPECT_EQ(g->updates, 2);
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrame) {
    BuildTree();
    Steps(1);
    Events().clear();
    r->onUpdate = [&](Probe&) {
        // The frame check makes the hook act once. Without it the hook, which stays connected,
        // would add another object in the next frame too.
        if (Time::frameCount() == 2) GameObject::Create("late", root)->AddComponent<Probe>("L");
    };
    Steps(1);
    // L wakes in the middle of R's Update but gets neither Start, Update nor LateUpdate in this
    // frame, although the LateUpdate pass had not begun yet.
    EXPECT_EQ(Lifecycle(true), (Lines{"R:Update", "L:Awake", "L:OnEnable", "C:Update", "G:Update",
                                      "R:LateUpdate", "C:LateUpdate", "G:LateUpdate"}));
    Events().clear();
    Steps(1);
    EXPECT_EQ(Lifecycle(true), (Lines{"L:Start", "R:Update", "C:Update", "G:Update", "L:Update",
                                      "R:LateUpdate", "C:LateUpdate", "G:LateUpdate", "L:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsThatNeverWokeGetNoDestroyMessages) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("H");
    Destroy(hidden);
    // The step is needed to make the check mean something, since destroy messages are sent only in
    // the sweep at the end of a frame.
    Steps(1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    BuildTree();
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    Events().clear();
    grandchild->SetParent(shelf);
    // The grandchild's own flag stays on; the inactive shelf above it is what disables it. Moving
    // it back under an active parent enables it again, with no frame in between.
    EXPECT_EQ(Events(), (Lines{"G:OnDisable"}));
    EXPECT_EQ(shelf->Find("grandchild"), grandchild);
    EXPECT_EQ(child->childCount(), 0);
    grandchild->SetParent(root);
    EXPECT_EQ(Events(), (Lines{"G:OnDisable", "G:OnEnable"}));
    LogCapture log;
    // The grandchild is now a direct child of root, so this move would close a loop. It leaves
    // both parents unchanged and logs one error.
    root->SetParent(grandchild);  // a cycle is refused
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), root);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The first Awake of an activation changes the tree; the walk goes on over what is still there.
TEST_F(LifecycleTest, AnActivationGoesOnOverWhatAnAwakeLeftOfTheTree) {
    struct Case {
        const char* name;
        std::function<void(GameObject& root, GameObject& other)> act;
        Lines expected;
    };
    // root (A, B) -> c1 (C1), c2 (C2) -> g (G); other (O) holds many children, so a walk nested
    // inside grows the shared id list well past the outer walk's part of it.
    const Lines others = [] {
        Lines l{"O:Awake", "O:OnEnable"};
        for (int i = 0; i < 40; ++i) l.insert(l.end(), {"K:Awake", "K:OnEnable"});
        return l;
    }();
    // The messages expected after A's own two. A's pair is kept apart because whatever the action
    // triggers is recorded between A:Awake and A:OnEnable.
    const Lines rest{"B:Awake",  "B:OnEnable",  "C1:Awake", "C1:OnEnable",
                     "C2:Awake", "C2:OnEnable", "G:Awake",  "G:OnEnable"};
    auto join = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // When the other tree is activated, the list reads A:Awake, the 82 messages of that tree (2
    // for O and 40 times 2 for K), A:OnEnable, then the rest. Nothing is expected for destroyed
    // parts, as no frame is stepped to sweep them.
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&) {}, join({"A:Awake", "A:OnEnable"}, rest)},
        {"activates another tree", [](GameObject&, GameObject& other) { other.SetActive(true); },
         join(join({"A:Awake"}, others), join({"A:OnEnable"}, rest))},
        {"destroys a later child",
         [](GameObject& root, GameObject&) { Destroy(root.Find("c2")); },
         {"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C1:Awake", "C1:OnEnable"}},
        {"destroys a later component",
         [](GameObject& root, GameObject&) { Destroy(root.components()[1].get()); },
         {"A:Awake", "A:OnEnable", "C1:Awake", "C1:OnEnable", "C2:Awake", "C2:OnEnable", "G:Awake",
          "G:OnEnable"}},
        {"moves a later child to an inactive tree",
         [](GameObject& root, GameObject& other) { root.Find("c2")->SetParent(&other); },
         {"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C1:Awake", "C1:OnEnable"}},
        {"adds a child",
         [](GameObject& root, GameObject&) { GameObject::Create("late", &root)->AddComponent<Probe>("L"); },
         join({"A:Awake", "L:Awake", "L:OnEnable", "A:OnEnable"}, rest)},
        {"deactivates its own object",
         [](GameObject& root, GameObject&) { root.SetActive(false); },
         {"A:Awake"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        World::Reset();
        Events().clear();
        GameObject* root = GameObject::Create("root");
        // Both trees are switched off before any probe is added, so nothing wakes until the test
        // activates root and the log starts out empty.
        root->SetActive(false);
        GameObject* other = GameObject::Create("other");
        other->SetActive(false);
        other->AddComponent<Probe>("O");
        for (int i = 0; i < 40; ++i) GameObject::Create("k", other)->AddComponent<Probe>("K");
        // A has to be the first component, so that its Awake runs before all others, and B the
        // second, because one case destroys components()[1].
        auto* a = root->AddComponent<Probe>("A");
        root->AddComponent<Probe>("B");
        GameObject::Create("c1", root)->AddComponent<Probe>("C1");
        GameObject* c2 = GameObject::Create("c2", root);
        c2->AddComponent<Probe>("C2");
        GameObject::Create("g", c2)->AddComponent<Probe>("G");
        a->onAwake = [&](Probe&) { k.act(*root, *other); };
        // The whole walk, including the action inside A's Awake, finishes within this call, so the
        // log can be compared straight away.
        root->SetActive(true);
        EXPECT_EQ(Events(), k.expected);
    }
}

TEST_F(LifecycleTest, ApplicationMessagesReachActiveObjects) {
    struct Listener : Component {
        // Must be set before a message arrives, since the handlers write through it without a
        // check. Each listener is given its list right after it is added.
        std::vector<std::string>* out = nullptr;
        void OnApplicationPause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { out->push_back(focused ? "focus" : "blur"); }
        void OnApplicationQuit() override { out->push_back("quit"); }
    };
    std::vector<std::string> heard, unheard;
    GameObject::Create("a")->AddComponent<Listener>()->out = &heard;
    GameObject* hidden = GameObject::Create("b");
    hidden->SetActive(false);
    hidden->AddComponent<Listener>()->out = &unheard;
    // These calls deliver their messages directly, so no frame has to be stepped before the lists
    // are compared.
    World::ApplicationPause(true);
    World::ApplicationFocus(false);
    World::ApplicationQuit();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(unheard.empty());
    EXPECT_TRUE(World::isQuitting());
}

}  // namespace
