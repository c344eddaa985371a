/*
 * Checks when a requested scene load takes effect, in what order old objects go and new ones wake,
 * what survives the change, and how objects are found by name or path. The fixture registers a
 * builder for each of two scenes; a load call only makes the request, and the following world step
 * runs the builder, wakes its objects, tells the sceneLoaded subscribers and starts the
 * components. Probe components write their lifecycle calls to a shared event log, which the tests
 * compare with the expected order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestKit.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;

namespace {

// A long-lived manager: survives loads and listens for them from Awake to OnDestroy.
class Manager : public Component {
public:
    // Not owned, and may be null, in which case nothing is recorded. The builder sets it after
    // AddComponent.
    std::vector<std::string>* heard = nullptr;

protected:
    void Awake() override {
        DontDestroyOnLoad(gameObject());
        // The callback captures this, so OnDestroy has to disconnect it before the component goes
        // away.
        token_ = SceneManager::sceneLoaded().Connect([this](Scene& s, LoadSceneMode) {
            if (heard) heard->push_back("manager:" + s.name());
        });
    }
    void OnDestroy() override { SceneManager::sceneLoaded().Disconnect(token_); }

private:
    ConnectionId token_ = 0;
};

// An empty component that exists only to be looked up by type.
class Sibling : public Component {};

// Sees whether its sibling already exists when it wakes.
class Greeter : public Component {
public:
    bool sawSibling = false;

protected:
    void Awake() override { sawSibling = gameObject()->GetComponent<Sibling>() != nullptr; }
};

class SceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::Register("Alpha", [](Scene&) {
            GameObject* hero = GameObject::Create("Hero");
            hero->AddComponent<Probe>("alpha-hero");
            GameObject::Create("Sword", hero)->AddComponent<Probe>("alpha-sword");
        });
        SceneManager::Register("Beta", [](Scene&) {
            GameObject* hall = GameObject::Create("Hall");
            // Added before its sibling, so it can see the sibling in Awake only if waking waits
            // until the builder is done.
            hall->AddComponent<Greeter>();
            hall->AddComponent<Sibling>();
            hall->AddComponent<Probe>("beta-hall");
        });
    }
    // Requests a load and steps the one frame that carries it out, so the new scene is active and
    // started on return.
    void Load(const char* name) {
        SceneManager::LoadScene(name);
        World::Step(0.1f);
    }
};

TEST_F(SceneTest, LoadsHappenAtTheStartOfTheNextFrameAndWakeTheSceneAfterItsBuilder) {
    SceneManager::LoadScene("Alpha");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    World::Step(0.1f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    // A parent wakes and is enabled before its child, and no Start runs until both objects are
    // awake.
    EXPECT_EQ(Lifecycle(), (Lines{"alpha-hero:Awake", "alpha-hero:OnEnable", "alpha-sword:Awake",
                                  "alpha-sword:OnEnable", "alpha-hero:Start", "alpha-sword:Start"}));
    Load("Beta");
    auto* greeter = FindObjectOfType<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_TRUE(greeter->sawSibling);
    EXPECT_EQ(FindGameObject("Hero"), nullptr);
}

TEST_F(SceneTest, HandlesReadAbsentAfterDestroyAndAfterASceneChange) {
    Load("Alpha");
    GameObject* hero = FindGameObject("Hero");
    ASSERT_NE(hero, nullptr);
    Handle<GameObject> heroHandle(hero);
    Handle<Probe> swordProbe(FindGameObject("Hero/Sword")->GetComponent<Probe>());
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Handle<Probe> keeperProbe(keeper->AddComponent<Probe>("keeper"));
    Handle<GameObject> doomed(GameObject::Create("Doomed"));
    EXPECT_TRUE(doomed);
    Destroy(doomed.Get());
    // The handle reads absent right after Destroy, before any frame has been stepped.
    EXPECT_FALSE(doomed);
    EXPECT_EQ(doomed.Get(), nullptr);

    // Drops the events from loading Alpha, so the list compared below begins with the scene
    // change.
    Events().clear();
    Load("Beta");
    EXPECT_FALSE(heroHandle);
    EXPECT_FALSE(swordProbe);
    EXPECT_EQ(Object::Find(heroHandle.Id()), nullptr);
    ASSERT_TRUE(keeperProbe);
    EXPECT_EQ(keeperProbe->gameObject()->scene(), SceneManager::PersistentScene());
    const Lines events = Lifecycle();
    // Leaving a scene runs child before parent, with each OnDisable ahead of the first OnDestroy,
    // and the new scene wakes only after that.
    const Lines expectedStart{"alpha-sword:OnDisable", "alpha-hero:OnDisable", "alpha-sword:OnDestroy",
                              "alpha-hero:OnDestroy", "beta-hall:Awake"};
    // A hard check, because the slice below would run past the end of a shorter list.
    ASSERT_GE(events.size(), expectedStart.size());
    EXPECT_EQ(Lines(events.begin(), events.begin() + expectedStart.size()), expectedStart);
    EXPECT_EQ(std::count(events.begin(), events.end(), "keeper:OnDestroy"), 0);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Load("Alpha");
    auto op = SceneManager::LoadSceneAsync("Beta");
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Connect([&] { ++completed; });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        World::Step(0.1f);
        progress.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame and reaches 0.9 in the third, then holds there while
    // activation is refused.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    EXPECT_NE(FindGameObject("Hero"), nullptr);

    op->allowSceneActivation = true;
    EXPECT_FALSE(op->isDone()) << "the switch waits for the next frame";
    World::Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.f);
    // The completed signal fires once, with the switch, and not while the load is held.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
}

// Activation is allowed unless it is turned off, so the third frame both reaches 0.9 and makes the
// switch, with no extra frame between.
TEST_F(SceneTest, AsyncLoadAllowedFromTheStartSwitchesOnTheFrameItReachesNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("Beta");
    Steps(2, 0.1f);
    EXPECT_FALSE(op->isDone());
    World::Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
}

TEST_F(SceneTest, SceneLoadedReachesSubscribersInSubscriptionOrderBeforeStart) {
    std::vector<std::string> heard;
    SceneManager::Register(
        "Boot", [&](Scene&) { GameObject::Create("Managers")->AddComponent<Manager>()->heard = &heard; });
    auto first = SceneManager::sceneLoaded().Connect([&](Scene& s, LoadSceneMode) {
        heard.push_back("first:" + s.name());
        // Counts the Start calls logged so far. A 0 during the Beta load shows that subscribers
        // are told before the new scene's components start.
        heard.push_back("started:" +
                        std::to_string(std::count(Events().begin(), Events().end(), "beta-hall:Start")));
    });
    ConnectionId second = 0;
    second = SceneManager::sceneLoaded().Connect([&](Scene& s, LoadSceneMode mode) {
        heard.push_back("second:" + s.name() + (mode == LoadSceneMode::Additive ? "+" : ""));
    });

    Load("Boot");  // the manager subscribed in Awake, during this load, and hears it last
    Load("Beta");
    // From here on only the second subscriber and the manager remain, so the additive load adds no
    // "first" line.
    SceneManager::sceneLoaded().Disconnect(first);
    SceneManager::LoadScene("Alpha", LoadSceneMode::Additive);
    World::Step(0.1f);
    SceneManager::sceneLoaded().Disconnect(second);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Boot", "started:0", "second:Boot", "manager:Boot",
                                               "first:Beta", "started:0", "second:Beta", "manager:Beta",
                                               "second:Alpha+", "manager:Alpha"}));
    // An additive load leaves the active scene as it was and keeps its objects beside the new
    // ones.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 3u);
    EXPECT_NE(FindGameObject("Hall"), nullptr);
    EXPECT_NE(FindGameObject("Hero"), nullptr);
}

TEST_F(SceneTest, ALoadRequestedWhileLoadingWaitsForTheNextFrame) {
    // This subscriber runs while Alpha's load is still in progress. The name check keeps it from
    // asking for Beta again when Beta itself is loaded.
    SceneManager::sceneLoaded().Connect([](Scene& s, LoadSceneMode) {
        if (s.name() == "Alpha") SceneManager::LoadScene("Beta");
    });
    Load("Alpha");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
    World::Step(0.1f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    // An unknown name still gives an operation that can be used, and it counts as done after one
    // frame, so code waiting on it is not stuck. Each of the two calls logs one error.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    World::Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

struct FindCase {
    const char* query;
    const char* expected;  // name of the object found, or "" for none
};

TEST_F(SceneTest, FindingByNameAndPath) {
    // ui -> panel -> (button, hidden(inactive) -> deep)
    GameObject* ui = GameObject::Create("ui");
    GameObject* panel = GameObject::Create("panel", ui);
    GameObject::Create("button", panel)->AddComponent<Probe>("button");
    GameObject* hidden = GameObject::Create("hidden", panel);
    GameObject::Create("deep", hidden)->AddComponent<Probe>("deep");
    hidden->SetActive(false);

    // A bare name matches an active object at any depth, while a path must begin at a root:
    // "panel/button" finds nothing because panel is not a root. A leading slash is accepted.
    // Inactive objects are skipped together with what lies under them, which is why "deep" is not
    // found.
    const FindCase global[] = {{"panel", "panel"},      {"ui/panel/button", "button"},
                               {"/ui/panel", "panel"},  {"hidden", ""},
                               {"ui/panel/hidden", ""}, {"deep", ""},
                               {"panel/button", ""},    {"nothing", ""}};
    for (const auto& tc : global) {
        SCOPED_TRACE(tc.query);
        GameObject* found = FindGameObject(tc.query);
        EXPECT_EQ(found ? found->name() : "", tc.expected);
    }
    // A search from an object starts at its direct children, so "button" alone finds nothing.
    // Unlike the global search it goes through inactive objects, and an empty path part is
    // ignored.
    const FindCase local[] = {{"panel/hidden/deep", "deep"}, {"panel//button", "button"}, {"button", ""}};
    for (const auto& tc : local) {
        SCOPED_TRACE(tc.query);
        GameObject* found = ui->Find(tc.query);
        EXPECT_EQ(found ? found->name() : "", tc.expected);
    }
    EXPECT_EQ(ui->FindDeep("deep")->name(), "deep");
    // Without the flag only the active button is counted; passing true adds the probe under the
    // inactive object.
    EXPECT_EQ(ui->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(ui->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(ui->GetComponentInChildren<Probe>()->label, "button");
    GameObject* deep = ui->Find("panel/hidden/deep");
    // The search upwards begins with the object itself, so it returns its own probe, though the
    // object is inactive through its parent.
    EXPECT_EQ(deep->GetComponentInParent<Probe>()->label, "deep");
    EXPECT_EQ(FindObjectOfType<Probe>()->label, "button");
    // Even with inactive objects included, the button's probe comes first.
    EXPECT_EQ(FindObjectOfType<Probe>(true)->label, "button");
}

}  // namespace
