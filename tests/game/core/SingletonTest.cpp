/*
 * Checks the ways a component can be the one instance of its type: a manager that outlives scene
 * loads, an instance made on first use, and a holder that components claim, take or release. Most
 * tests build objects or register scenes, let the world step, and then ask which component is the
 * instance and which objects still live. The step matters because destroyed objects leave at the
 * end of a frame, while a destroyed instance reads as absent straight away. Instances and flags
 * are static, so the world is reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/SceneInstance.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonPersistent.h"

namespace game {

// Managers of their own type per test, since each type keeps its own static state.
class ManagerA : public SingletonPersistent<ManagerA> {
public:
    int ownWork = 0;

protected:
    // The base step returns normally for a duplicate too, because its object goes later, at the
    // end of the frame. The counter below is therefore reached by the first manager and by a copy
    // alike.
    void Awake() override {
        SingletonPersistent::Awake();
        ++ownWork;  // a manager's own creation work runs even on a duplicate
    }
};
class ManagerB : public SingletonPersistent<ManagerB> {};
class LazyA : public Singleton<LazyA> {};
class LazyB : public Singleton<LazyB> {};
class LazyC : public Singleton<LazyC> {};

// A screen that holds the one instance by the rule under test and notes what it sees as it goes.
class Alone : public engine::Component {
public:
    // With a holder already there, kClaim leaves it in place and lets the newcomer live,
    // kClaimOrDestroy leaves it in place and destroys the newcomer, and kTake hands the place to
    // the newcomer while both live.
    enum Rule { kClaim, kClaimOrDestroy, kTake };
    // Static, so it lasts longer than the components it names and has to read as empty once its
    // holder is destroyed.
    static inline SceneInstance<Alone> instance_;
    static inline Rule rule = kClaim;
    static inline bool heldWhileDying = false, readWhileDying = false;
    void Awake() override {
        if (rule == kClaim) instance_.Claim(this);
        if (rule == kClaimOrDestroy) instance_.ClaimOrDestroy(this);
        if (rule == kTake) instance_.Take(this);
    }
    void OnDestroy() override {
        // A component that is not the holder leaves the flags alone, so the death of a refused
        // duplicate is not mistaken for the death of the holder.
        if (!instance_.Holds(this)) return;
        heldWhileDying = true;
        // Get already gives null at this point although Holds has just said yes: a dying holder
        // can still recognise itself, but others no longer receive it.
        readWhileDying = instance_.Get() != nullptr;
    }
};

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
    static void Step() { engine::World::Step(1.f / 60); }
    // The step gives the load, and the destructions it causes, a frame to finish before the test
    // looks at the result.
    static void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
    }
    static engine::GameObject* Root(const char* name) { return engine::GameObject::Create(name); }
};

TEST_F(SingletonTest, DuplicateRootManagerInTheNextSceneDestroysItselfAndTheFirstStays) {
    engine::SceneManager::Register("One", [](engine::Scene&) { Root("managers")->AddComponent<ManagerA>(); });
    Load("One");
    ManagerA* first = ManagerA::Instance();
    ASSERT_NE(first, nullptr);
    Load("One");  // the scene comes again with its own copy
    EXPECT_EQ(ManagerA::Instance(), first);
    // The counter belongs to the component, so the copy raised its own and the first stays at 1.
    EXPECT_EQ(first->ownWork, 1);
    EXPECT_EQ(engine::FindGameObject("managers"), first->gameObject());  // the copy's object is gone
}

TEST_F(SingletonTest, DuplicateRunsItsWholeCreationStepBeforeItsObjectGoesAtTheEndOfTheFrame) {
    ManagerA* first = Root("first")->AddComponent<ManagerA>();
    engine::GameObject* object = Root("copy");
    ManagerA* copy = object->AddComponent<ManagerA>();
    // The id is taken while the object lives, because the pointer must not be followed once the
    // step has removed the object.
    const engine::ObjectId copyId = object->Id();
    EXPECT_EQ(copy->ownWork, 1);
    EXPECT_EQ(ManagerA::Instance(), first);
    EXPECT_NE(engine::Object::Find(copyId), nullptr);  // still there until the end of the frame
    Step();
    EXPECT_EQ(engine::Object::Find(copyId), nullptr);
    EXPECT_EQ(ManagerA::Instance(), first);
}

TEST_F(SingletonTest, ManagerUnderAParentIsLostWithItsSceneAndReplacedByTheNext) {
    engine::SceneManager::Register("Nested", [](engine::Scene&) {
        engine::GameObject* parent = Root("holder");
        engine::GameObject::Create("nestedManager", parent)->AddComponent<ManagerB>();
    });
    engine::SceneManager::Register("Plain",
                                   [](engine::Scene&) { Root("plainManager")->AddComponent<ManagerB>(); });
    Load("Nested");
    // Unlike a plain pointer, the handle can still be asked after the next load whether its
    // manager lives.
    engine::Handle<ManagerB> nested(ManagerB::Instance());
    ASSERT_TRUE(nested);
    // Below a parent the manager stays in the loaded scene instead of moving to the persistent
    // one, which is why the next load takes it away.
    EXPECT_NE(nested->gameObject()->scene(), engine::SceneManager::PersistentScene());
    Load("Plain");
    EXPECT_FALSE(nested);
    ASSERT_TRUE(ManagerB::IsInstanced());
    EXPECT_EQ(ManagerB::Instance()->gameObject()->name(), "plainManager");
    engine::Destroy(ManagerB::Instance()->gameObject());
    EXPECT_FALSE(ManagerB::IsInstanced());  // a destroyed instance reads as absent at once
}

TEST_F(SingletonTest, LazyInstanceIsCreatedOnANamedObjectThatSurvivesLoads) {
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    Load("Empty");
    LazyA* made = LazyA::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "LazyA (Singleton)");
    EXPECT_EQ(LazyA::Instance(), made);
    // The second load would remove an object that belonged to the scene, so getting the same
    // pointer back shows that the made one does not.
    Load("Empty");
    EXPECT_EQ(LazyA::Instance(), made);
}

TEST_F(SingletonTest, LazyInstanceFindsALiveComponentAndReResolvesOnceItDies) {
    engine::SceneManager::Register("WithLazy", [](engine::Scene&) { Root("placed")->AddComponent<LazyB>(); });
    Load("WithLazy");
    LazyB* placed = LazyB::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject()->name(), "placed");
    EXPECT_NE(placed->gameObject()->scene(), engine::SceneManager::PersistentScene());  // found, not marked
    engine::Destroy(placed->gameObject());
    Step();
    // No live LazyB is left to find, so the call makes a new one, as the name built from the type
    // shows.
    LazyB* again = LazyB::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "LazyB (Singleton)");
}

TEST_F(SingletonTest, AfterQuitLazyInstanceYieldsNothingWithAWarningEachTime) {
    LazyC* live = LazyC::Instance();
    ASSERT_NE(live, nullptr);
    engine::World::ApplicationQuit();
    // Capturing starts after the quit, so the count of two covers just the two calls below.
    engine::LogCapture log;
    EXPECT_EQ(LazyC::Instance(), nullptr);  // even though the cached component still exists
    EXPECT_EQ(LazyC::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("[Singleton] Instance 'LazyC' already destroyed. Returning null."));
}

TEST_F(SingletonTest, EachInstanceRuleNamesItsHolderAndTheHolderKnowsItselfWhileDying) {
    struct Case {
        Alone::Rule rule;
        bool secondHolds, secondLives;
    };
    const Case cases[] = {
        {Alone::kClaim, false, true},
        {Alone::kClaimOrDestroy, false, false},
        {Alone::kTake, true, true},
    };
    for (const Case& c : cases) {
        engine::World::Reset();
        Alone::rule = c.rule;
        // The flags are static and would carry the result of the previous rule into this one.
        Alone::heldWhileDying = Alone::readWhileDying = false;
        Alone* first = Root("first")->AddComponent<Alone>();
        Alone* second = Root("second")->AddComponent<Alone>();
        const engine::ObjectId secondId = second->gameObject()->Id();
        // The frame has to end before a duplicate refused under kClaimOrDestroy is really gone.
        Step();
        EXPECT_EQ(Alone::instance_.Get(), c.secondHolds ? second : first) << c.rule;
        EXPECT_EQ(engine::Object::Find(secondId) != nullptr, c.secondLives) << c.rule;
        Alone* holder = Alone::instance_.Get();
        engine::Destroy(holder->gameObject());
        EXPECT_EQ(Alone::instance_.Get(), nullptr) << "absent once its destruction begins";
        Step();
        EXPECT_TRUE(Alone::heldWhileDying) << c.rule;
        EXPECT_FALSE(Alone::readWhileDying) << c.rule;
        // This leaves kClaim, where the second component lives on without holding. Under
        // kClaimOrDestroy it has been removed, and under kTake it was the holder just destroyed,
        // so the pointer must not be used there.
        if (c.secondLives && !c.secondHolds) {
            EXPECT_TRUE(Alone::instance_.Claim(second)) << "the next one claims, no release needed";
        }
    }
}

TEST_F(SingletonTest, AReleasedHolderLetsTheNextClaimWhileItLivesOn) {
    // The rule is static and may still have the value another test gave it.
    Alone::rule = Alone::kClaim;
    Alone* first = Root("first")->AddComponent<Alone>();
    Alone* second = Root("second")->AddComponent<Alone>();
    EXPECT_FALSE(Alone::instance_.Holds(second));
    Alone::instance_.Release(second);  // not the holder: nothing changes
    EXPECT_EQ(Alone::instance_.Get(), first);
    // Release empties the place without destroying the component, so the claim below succeeds
    // while the first one is still alive.
    Alone::instance_.Release(first);
    EXPECT_TRUE(Alone::instance_.Claim(second));
    EXPECT_EQ(Alone::instance_.Get(), second);
}

}  // namespace
}  // namespace game
