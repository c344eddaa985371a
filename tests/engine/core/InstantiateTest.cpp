/*
 * Checks that Instantiate copies a whole object tree, with handles inside the tree pointing at the
 * copied parts and handles outside it left alone. The fixture builds a popup with an inactive
 * button and a label below it, plus a separate world object that serves as outside reference and
 * as parent for copies. The tests then look at activation, placement and components that cannot be
 * copied.
 */
#include <gtest/gtest.h>

#include "CoreTestKit.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;

namespace {

class Label : public ComponentOf<Label> {
public:
    std::string text;
    int awakes = 0;
    const char* TypeName() const override { return "Label"; }

protected:
    void Awake() override { ++awakes; }
};

// A popup-like component: state plus references into its own tree and one to the outside.
class PopupView : public ComponentOf<PopupView> {
public:
    int value = 0;
    Handle<GameObject> button;
    Handle<Label> caption;
    // Handles inside a container have to be redirected as well as plain handle members.
    std::vector<Handle<Label>> labels;
    Handle<GameObject> outside;
    bool captionSeenInAwake = false;
    const char* TypeName() const override { return "PopupView"; }

protected:
    // In the original this runs inside AddComponent, before the caption is assigned, so the flag
    // stays false there. A true value in a copy therefore comes from the copy's own Awake, not
    // from copied state.
    void Awake() override { captionSeenInAwake = caption && caption->gameObject()->IsChildOf(gameObject()); }
};

// It derives from Component directly; the copyable types here go through ComponentOf.
class Unique : public Component {};  // not copyable through Clone

class InstantiateTest : public CoreTest {
protected:
    void SetUp() override {
        // The base set-up resets the world, so it must run before any object is created.
        CoreTest::SetUp();
        world = GameObject::Create("world");
        original = GameObject::Create("Popup");
        original->transform().SetLocalPosition({10, 20});
        original->SetTag("UI");
        view = original->AddComponent<PopupView>();
        view->value = 7;
        GameObject* button = GameObject::Create("Button", original);
        // Switched off before the label is added, so the original label never wakes and its count
        // is still 0 when it is copied.
        button->SetActive(false);
        GameObject* text = GameObject::Create("Text", button);
        caption = text->AddComponent<Label>();
        caption->text = "OK";
        view->button = button;
        view->caption = caption;
        view->labels = {caption};
        view->outside = world;
    }
    GameObject *world = nullptr, *original = nullptr;
    PopupView* view = nullptr;
    Label* caption = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeAndPointsInternalReferencesAtTheCopy) {
    GameObject* copy = Instantiate(original, world);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Popup(Clone)");
    EXPECT_EQ(copy->tag(), "UI");
    EXPECT_EQ(copy->parent(), world);
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{10, 20}));

    GameObject* button = copy->Find("Button");
    GameObject* text = copy->Find("Button/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(button->activeSelf());
    auto* copiedView = copy->GetComponent<PopupView>();
    auto* copiedLabel = text->GetComponent<Label>();
    ASSERT_NE(copiedView, view);
    ASSERT_NE(copiedLabel, caption);
    EXPECT_EQ(copiedView->value, 7);
    EXPECT_EQ(copiedLabel->text, "OK");
    EXPECT_EQ(copiedView->button.Get(), button);
    EXPECT_EQ(copiedView->caption.Get(), copiedLabel);
    ASSERT_EQ(copiedView->labels.size(), 1u);
    EXPECT_EQ(copiedView->labels[0].Get(), copiedLabel);
    EXPECT_EQ(copiedView->outside.Get(), world) << "references outside the tree are kept";
    EXPECT_TRUE(copiedView->captionSeenInAwake) << "Awake runs once the whole copy exists";

    // The original is untouched and independent.
    EXPECT_EQ(view->caption.Get(), caption);
    // The text must be the copy's own value; a change here may not show in the original.
    copiedLabel->text = "changed";
    EXPECT_EQ(caption->text, "OK");
    Destroy(original);
    // Destruction is completed at the end of the frame, so a step is needed to show that the
    // copy's references survive without the original.
    World::Step(0.1f);
    EXPECT_EQ(copiedView->caption.Get(), copiedLabel);
}

TEST_F(InstantiateTest, InactivePartsWakeOnlyWhenActivated) {
    GameObject* copy = Instantiate(original);
    auto* copiedLabel = copy->Find("Button/Text")->GetComponent<Label>();
    // The button's inactive state is copied too, so the label below it does not wake until the
    // button is switched on.
    EXPECT_EQ(copiedLabel->awakes, 0);
    // A copy made without a parent lands in the active scene.
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    copy->Find("Button")->SetActive(true);
    EXPECT_EQ(copiedLabel->awakes, 1);
}

TEST_F(InstantiateTest, WorldPositionStaysOrLocalValuesAreKept) {
    world->transform().SetLocalPosition({100, 0});
    world->transform().SetLocalScale({2, 2, 1});
    GameObject* kept = Instantiate(original, world, true);
    EXPECT_EQ(kept->transform().position(), (Vec3{10, 20}));
    // Keeping (10, 20) under a parent at (100, 0) with scale 2 needs local (10 - 100) / 2 = -45
    // and 20 / 2 = 10.
    EXPECT_EQ(kept->transform().localPosition(), (Vec3{-45, 10}));
    GameObject* local = Instantiate(original, world, false);
    // Keeping the local values instead moves the copy: 100 + 2 × 10 = 120 and 2 × 20 = 40.
    EXPECT_EQ(local->transform().position(), (Vec3{120, 40}));
}

TEST_F(InstantiateTest, ComponentsThatCannotBeCopiedAreLeftOutWithAWarning) {
    original->AddComponent<Unique>();
    LogCapture log;
    GameObject* copy = Instantiate(original);
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    // One component that cannot be copied does not stop the others on the same object from being
    // copied.
    EXPECT_NE(copy->GetComponent<PopupView>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
