// Which receiver gets a pointer event, and what makes a click.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::Vec2;
using uitest::UiTest;

class PointerEventsTest : public UiTest {};

// Both buttons cover the centre, so one click there shows which canvas is on top. The two counters
// are checked together: the winner gets exactly one click and the loser none.
TEST_F(PointerEventsTest, TopmostReceiverAcrossTwoCanvasesGetsTheClick) {
    struct Case {
        const char* name;
        int orderA, orderB;
        const char* layerA;
        const char* layerB;
        // Lets a case reverse the order of creation while the sorting keys stay the same, to show
        // that a difference in order outweighs it.
        bool createBFirst;
        bool expectB;
    };
    const Case cases[] = {
        {"higher order wins", 0, 5, "Default", "Default", false, true},
        {"creation order does not matter", 0, 5, "Default", "Default", true, true},
        {"lower order loses", 7, 5, "Default", "Default", false, false},
        {"later sorting layer beats a higher order", 0, 100, "Popup", "Default", false, false},
        {"equal keys: the later canvas is on top", 3, 3, "Default", "Default", false, true},
    };
    for (const Case& k : cases) {
        Clean();
        int clicksA = 0, clicksB = 0;
        engine::Canvas* a = nullptr;
        engine::Canvas* b = nullptr;
        // B is made here for the one case that asks for it and otherwise after A. With equal keys
        // that places B later, which is why B is expected on top in the last case.
        if (k.createBFirst) b = MakeCanvas("B", k.orderB, k.layerB);
        a = MakeCanvas("A", k.orderA, k.layerA);
        if (!b) b = MakeCanvas("B", k.orderB, k.layerB);
        MakeButton("a", a->gameObject(), {0, 0}, {200, 200}, &clicksA);
        // Smaller than the other button but over the same centre, so B has to win by its canvas
        // and not by its size.
        MakeButton("b", b->gameObject(), {0, 0}, {100, 100}, &clicksB);
        Click(kCentre);
        EXPECT_EQ(clicksB, k.expectB ? 1 : 0) << k.name;
        EXPECT_EQ(clicksA, k.expectB ? 0 : 1) << k.name;
    }
}

TEST_F(PointerEventsTest, OutsideTheTopButtonTheLowerOneIsHit) {
    int clicksA = 0, clicksB = 0;
    MakeButton("a", MakeCanvas("A", 0)->gameObject(), {0, 0}, {200, 200}, &clicksA);
    MakeButton("b", MakeCanvas("B", 5)->gameObject(), {0, 0}, {100, 100}, &clicksB);
    // 80 to the right is past the upper button's half width of 50 and within the lower one's 100,
    // so the higher canvas has nothing at this point and must not swallow the click.
    Click(kCentre + Vec2{80, 0});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(PointerEventsTest, LaterSiblingIsOnTopWithinACanvas) {
    int first = 0, second = 0;
    auto* canvas = MakeCanvas("C")->gameObject();
    MakeButton("first", canvas, {0, 0}, {100, 100}, &first);
    MakeButton("second", canvas, {0, 0}, {100, 100}, &second);
    // The two rectangles are identical and share a canvas, so sibling order is all that separates
    // them.
    Click(kCentre);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A full-size backdrop in a higher canvas lies over a button. It stops the click only if its group
// blocks raycasts and its own image is a raycast target; with either one off, the button below is
// clicked.
TEST_F(PointerEventsTest, CanvasGroupBlocksOrPassesRaycasts) {
    struct Case {
        const char* name;
        bool blocks;
        bool raycastTarget;
        bool expectLowerClick;
    };
    const Case cases[] = {
        {"blocking group with a raycast target blocks", true, true, false},
        {"group that does not block lets the click through", false, true, true},
        {"a graphic that is no raycast target never blocks", true, false, true},
    };
    for (const Case& k : cases) {
        Clean();
        int clicks = 0;
        MakeButton("button", MakeCanvas("Game", 0)->gameObject(), {0, 0}, {100, 100}, &clicks);
        auto* overlay = MakeRect("Overlay", MakeCanvas("Popup", 10)->gameObject(), {0, 0}, {800, 600});
        // The flag is set on the overlay, while the image that could be hit sits on its child, so
        // the group has to act on what is beneath it.
        overlay->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = k.blocks;
        auto* backdrop = MakeRect("Backdrop", overlay->gameObject(), {0, 0}, {800, 600});
        backdrop->gameObject()->AddComponent<engine::Image>()->raycastTarget = k.raycastTarget;
        Click(kCentre);
        EXPECT_EQ(clicks, k.expectLowerClick ? 1 : 0) << k.name;
        EXPECT_EQ(engine::EventSystem::IsPointerOverGameObject(), true) << k.name;  // the button or backdrop
    }
}

// Being interactable and blocking raycasts are separate matters: the upper button is still the one
// hit, so the lower gets nothing, but its group keeps it from acting on the click. Both counters
// therefore stay at 0.
TEST_F(PointerEventsTest, NonInteractableGroupStopsClicksButStillBlocks) {
    int lower = 0, upper = 0;
    MakeButton("lower", MakeCanvas("Game", 0)->gameObject(), {0, 0}, {100, 100}, &lower);
    auto* group = MakeRect("Group", MakeCanvas("Popup", 10)->gameObject(), {0, 0}, {800, 600});
    group->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
    MakeButton("upper", group->gameObject(), {0, 0}, {100, 100}, &upper);
    Click(kCentre);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(lower, 0);
}

TEST_F(PointerEventsTest, ClickNeedsDownAndUpOnTheSameReceiver) {
    int a = 0, b = 0;
    auto* canvas = MakeCanvas("C")->gameObject();
    MakeButton("a", canvas, {-200, 0}, {100, 100}, &a);
    MakeButton("b", canvas, {200, 0}, {100, 100}, &b);
    // The centres of the two buttons, 400 apart. With a half width of 50 each, neither point
    // touches the other button.
    const Vec2 pa = kCentre + Vec2{-200, 0}, pb = kCentre + Vec2{200, 0};

    // Input calls are queued up and the frame hands them out, so the down and the up reach the
    // receivers in two separate frames here.
    engine::Input::PointerDown(pa);
    Frame();
    engine::Input::PointerUp(pb);
    Frame();
    EXPECT_EQ(a + b, 0) << "down on a, up on b";

    // Down and up within one frame still count, in arrival order.
    engine::Input::PointerDown(pa);
    engine::Input::PointerUp(pa);
    Frame();
    EXPECT_EQ(a, 1);

    engine::Input::PointerDown(pb);
    Frame();
    // A move of 5 is below the 10 pixel drag threshold and stays inside the button's half width of
    // 50, so down and up still meet the same receiver.
    engine::Input::PointerMove(pb + Vec2{5, 0});
    Frame();
    engine::Input::PointerUp(pb + Vec2{5, 0});
    Frame();
    EXPECT_EQ(b, 1) << "a small move stays a click";

    // The press on B has already been finished, so this up has nothing to pair with. A keeps the
    // single click it got from the down and up within one frame.
    engine::Input::PointerUp(pa);  // an up without a down
    Frame();
    EXPECT_EQ(a, 1);
}

TEST_F(PointerEventsTest, DisabledButtonIgnoresClicksButBlocksWhatIsBelow) {
    int lower = 0, upper = 0;
    auto* canvas = MakeCanvas("C")->gameObject();
    MakeButton("lower", canvas, {0, 0}, {100, 100}, &lower);
    // Disabled on the button itself rather than through a group, with the same outcome: it still
    // takes the hit and the button under it is not reached.
    MakeButton("upper", canvas, {0, 0}, {100, 100}, &upper)->SetInteractable(false);
    Click(kCentre);
    EXPECT_EQ(upper + lower, 0);
}

// A press that starts on a button turns into a drag of the view around it. The button must lose
// its click and the content must move by the part of the path that lies after the start of the
// drag.
TEST_F(PointerEventsTest, DragByAScrollViewCancelsTheClickOfAButtonInIt) {
    auto* canvas = MakeCanvas("C")->gameObject();
    auto* view = MakeRect("View", canvas, {0, 0}, {300, 300});
    view->gameObject()->AddComponent<engine::Image>();
    view->gameObject()->AddComponent<engine::RectMask>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // With inertia the content could go on moving after the release, and the distance checked at
    // the end would no longer be exact.
    scroll->inertia = false;
    // 1000 high in a view of 300 leaves 350 to scroll either way from the centre, so the 48
    // expected below does not run into an end.
    auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {300, 1000});
    scroll->SetContent(content);
    int clicks = 0;
    MakeButton("Row", content->gameObject(), {0, 0}, {280, 80}, &clicks);
    const float before = content->anchoredPosition().y;

    engine::Input::PointerDown(kCentre);
    Frame();
    // Goes up to 60 in steps of 12 with a frame for each. The first step already passes the
    // threshold, so the drag starts at 12 and the rest, 60 - 12 = 48, moves the content. Another
    // step size would move that start and the expected distance with it.
    for (int i = 1; i <= 5; ++i) {
        engine::Input::PointerMove(kCentre + Vec2{0, 12.f * i});
        Frame();
    }
    // The button has travelled 48 with the content, so the pointer is 12 above its centre and
    // within its half height of 40. The up does land on the button that was pressed; it is the
    // drag that takes the click away.
    engine::Input::PointerUp(kCentre + Vec2{0, 60});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The content follows the pointer from where the drag began (past the 10 px threshold, at 12).
    EXPECT_NEAR(content->anchoredPosition().y - before, 48, 0.5f);
}

TEST_F(PointerEventsTest, TriggerEntriesAreAddedAndRemoved) {
    auto* rt = MakeRect("Trigger", MakeCanvas("C")->gameObject(), {0, 0}, {100, 100});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* trigger = rt->gameObject()->AddComponent<engine::PointerEventTrigger>();
    int clicks = 0, downs = 0;
    // The returned handle is the way to remove this entry later. The one for the down entry is
    // dropped, since that entry stays to the end.
    const auto click = trigger->AddEntry(engine::EventTriggerType::PointerClick,
                                         [&](engine::PointerEventData&) { ++clicks; });
    trigger->AddEntry(engine::EventTriggerType::PointerDown, [&](engine::PointerEventData&) { ++downs; });
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(trigger->RemoveEntry(click));
    // Removing the same entry twice does no harm and is reported by false.
    EXPECT_FALSE(trigger->RemoveEntry(click));
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    // The second click still counts as a down, so removing one entry left the other in place.
    EXPECT_EQ(downs, 2);
}

TEST_F(PointerEventsTest, ClickOnAChildReachesTheButtonAbove) {
    int clicks = 0;
    auto* button = MakeButton("Button", MakeCanvas("C")->gameObject(), {0, 0}, {200, 100}, &clicks);
    // The image makes the label a target of its own, lying over the middle of the button. It has
    // no click receiver, so the click has to travel up to the parent that has one.
    MakeRect("Label", button->gameObject(), {0, 0}, {150, 50})->gameObject()->AddComponent<engine::Image>();
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, PointerOverUiIsFalseOverEmptyScreen) {
    MakeButton("b", MakeCanvas("C")->gameObject(), {0, 0}, {100, 100}, nullptr);
    // A bare move without a press is enough to update what is under the pointer. The button covers
    // 350 to 450 across and 250 to 350 up, so 10, 10 is empty screen.
    engine::Input::PointerMove({10, 10});
    Frame();
    EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject());
    engine::Input::PointerMove(kCentre);
    Frame();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject());
}

// Hit tests keep the canvas's tree between queries; what changes without changing the tree (fields,
// placements, masks, groups) is still seen by the next query.
TEST_F(PointerEventsTest, HitTestSeesChangesThatLeaveTheTreeAlone) {
    struct Scene {
        engine::RectTransform* mask;
        engine::CanvasGroup* group;
        engine::RectTransform* top;
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*change)(Scene&);
    };
    const Case cases[] = {
        {"raycastTarget off",
         [](Scene& s) { s.top->gameObject()->GetComponent<engine::Image>()->raycastTarget = false; }},
        {"group lets rays pass", [](Scene& s) { s.group->blocksRaycasts = false; }},
        {"mask moved off the point",
         [](Scene& s) {
             // The mask takes its child along: both are now centred at 700 across, and with a half
             // width of 100 the mask begins at 600, well clear of the centre at 400.
             s.mask->SetAnchoredPosition({300, 0});
         }},
        {"graphic moved off the point",
         [](Scene& s) {
             // Here the mask stays over the centre and only its child leaves: the graphic now
             // starts at 500 across, so it misses the point by its own rectangle and not by being
             // cut off.
             s.top->SetAnchoredPosition({150, 0});
         }},
    };
    for (const Case& k : cases) {
        Clean();
        engine::GameObject* canvas = MakeCanvas("C")->gameObject();
        MakeButton("low", canvas, {0, 0}, {100, 100}, nullptr);
        Scene s{};
        s.mask = MakeRect("mask", canvas, {0, 0}, {200, 200});
        s.mask->gameObject()->AddComponent<engine::RectMask>();
        s.group = s.mask->gameObject()->AddComponent<engine::CanvasGroup>();
        s.top = MakeRect("top", s.mask->gameObject(), {0, 0}, {100, 100});
        s.top->gameObject()->AddComponent<engine::Image>();
        Frame();
        // Besides checking the start, this query makes the canvas build the walk it keeps. Without
        // it the query after the change would be the first and could not use anything stale.
        ASSERT_EQ(engine::EventSystem::RaycastTop(kCentre), s.top->gameObject()) << k.name;
        const std::uint64_t tree = engine::World::TreeVersion();
        k.change(s);
        // Guards the premise of the test. If a change did raise the tree version, the kept walk
        // would be rebuilt and the case would say nothing about reading fields and placements
        // anew.
        ASSERT_EQ(engine::World::TreeVersion(), tree) << k.name;
        // Asked without a frame after the change, so the query itself has to read the present
        // values.
        engine::GameObject* hit = engine::EventSystem::RaycastTop(kCentre);
        EXPECT_EQ(hit ? hit->name() : "none", "low") << k.name;
    }
}

// Each canvas keeps its hit walk while nothing in it or above it changed: every change of the tree
// there is seen by the next query, and a change elsewhere leaves the answer.
TEST_F(PointerEventsTest, HitTestFollowsEveryTreeChangeInItsCanvasOrAbove) {
    // holder (a group that lets rays pass, off) > canvas A > {low, top}; canvas B above A, nothing at
    // the point; a world object.
    struct Scene {
        engine::GameObject *holder, *a, *b, *low, *top, *world;
        engine::CanvasGroup* passing;
    };
    struct Case {
        const char* name;
        void (*change)(Scene&);
        // The name of the object that must be hit at the centre after the change, or "none" when
        // nothing is left there.
        const char* want;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, "top"},
        {"an object made elsewhere", [](Scene& s) { engine::GameObject::Create("x", s.world); }, "top"},
        {"a graphic made over the point in the other canvas",
         [](Scene& s) {
             // B sorts above A with its order of 5, so even a button of 20 by 20 over the centre
             // has to win. B's own walk was kept without it until now.
             MakeButton("over", s.b, {0, 0}, {20, 20}, nullptr);
         },
         "over"},
        {"the top deactivated", [](Scene& s) { s.top->SetActive(false); }, "low"},
        {"the top's image disabled",
         [](Scene& s) { s.top->GetComponent<engine::Image>()->SetEnabled(false); }, "low"},
        {"the top's image destroyed", [](Scene& s) { engine::Destroy(s.top->GetComponent<engine::Image>()); },
         "low"},
        {"the top destroyed", [](Scene& s) { engine::Destroy(s.top); }, "low"},
        {"the children reordered", [](Scene& s) { s.top->SetAsFirstSibling(); }, "low"},
        {"a graphic made under the top",
         [](Scene& s) {
             // A child is drawn over its parent, so the new button wins although the top one still
             // covers the same point.
             MakeButton("new", s.top, {0, 0}, {10, 10}, nullptr);
         },
         "new"},
        {"the group above the canvas enabled", [](Scene& s) { s.passing->SetEnabled(true); }, "none"},
        {"a group that lets rays pass added above the canvas",
         [](Scene& s) { s.holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, "none"},
        {"the low one moved to the other canvas", [](Scene& s) { s.low->SetParent(s.b); }, "low"},
        {"the canvas destroyed and another made",
         [](Scene& s) {
             // Takes the canvas object with its buttons. The query must neither return one of them
             // nor miss the canvas made in their place.
             engine::Destroy(s.a);
             MakeButton("fresh", MakeCanvas("A2")->gameObject(), {0, 0}, {50, 50}, nullptr);
         },
         "fresh"},
    };
    for (const Case& k : cases) {
        Clean();
        Scene s{};
        s.holder = engine::GameObject::Create("Holder");
        s.passing = s.holder->AddComponent<engine::CanvasGroup>();
        s.passing->blocksRaycasts = false;
        // Off at first, since an enabled group that lets rays pass would hide the whole of canvas
        // A and the starting check would find nothing. Switching it on is one of the cases.
        s.passing->SetEnabled(false);
        s.a = MakeCanvas("A")->gameObject();
        s.a->SetParent(s.holder);
        s.b = MakeCanvas("B", 5)->gameObject();
        // Centred at 700, 500 with a half size of 25: canvas B has something to hit but nothing at
        // the centre, so it takes part in the query and the answer comes from A.
        MakeButton("far", s.b, {300, 200}, {50, 50}, nullptr);
        s.low = MakeButton("low", s.a, {0, 0}, {100, 100}, nullptr)->gameObject();
        s.top = MakeButton("top", s.a, {0, 0}, {100, 100}, nullptr)->gameObject();
        s.world = engine::GameObject::Create("World");
        Frame();
        // Has to find the top button first, which also leaves both canvases with a kept walk for
        // the change to outdate.
        ASSERT_EQ(engine::EventSystem::RaycastTop(kCentre), s.top) << k.name;
        k.change(s);
        // Lets the frame's work run after the change, such as the deletion of destroyed objects,
        // so the next query meets the tree without them.
        Frame();
        engine::GameObject* hit = engine::EventSystem::RaycastTop(kCentre);
        EXPECT_EQ(hit ? hit->name() : "none", k.want) << k.name;
        const auto all = engine::EventSystem::RaycastAll(kCentre);
        // The single answer and the full list are two ways to the same result, so the front of the
        // list must be that object, and an empty list goes with null.
        EXPECT_EQ(all.empty() ? nullptr : all.front().gameObject, hit) << k.name;
    }
}

// The top hit is looked for from the last candidate back; it must be the first of all the hits at
// every point of a scene with overlaps, a mask, a group that lets raycasts through, a graphic that
// is no target, a hidden subtree and two canvases.
TEST_F(PointerEventsTest, TopHitIsTheFirstOfAllHitsEverywhere) {
    auto* low = MakeCanvas("Low", 0)->gameObject();
    auto* high = MakeCanvas("High", 3)->gameObject();
    auto* back = MakeRect("Back", low, {0, 0}, {700, 500});
    back->gameObject()->AddComponent<engine::Image>();
    auto* masked = MakeRect("Masked", back->gameObject(), {-150, 0}, {200, 200});
    masked->gameObject()->AddComponent<engine::RectMask>();
    // Centred 60 right of and above the middle of the mask, it reaches 410 across and 460 up,
    // while the mask ends at 350 and 400. The points in between lie in its rectangle but must not
    // hit it.
    MakeButton("InMask", masked->gameObject(), {60, 60}, {200, 200}, nullptr);
    auto* passing = MakeRect("Passing", back->gameObject(), {150, 0}, {250, 250});
    passing->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // Covered by the passing group above it, so rays at its points go on to the large graphic
    // behind.
    MakeButton("Through", passing->gameObject(), {0, 0}, {200, 200}, nullptr);
    MakeButton("NoTarget", back->gameObject(), {0, 100}, {150, 150}, nullptr)
        ->gameObject()
        ->GetComponent<engine::Image>()
        ->raycastTarget = false;
    MakeButton("Hidden", back->gameObject(), {0, -100}, {150, 150}, nullptr)->gameObject()->SetActive(false);
    MakeButton("Under", back->gameObject(), {40, -40}, {160, 160}, nullptr);
    // Lies wholly inside the button made just before it and comes later among the siblings, so the
    // points they share have two candidates in a definite order.
    MakeButton("Over", back->gameObject(), {60, -60}, {100, 100}, nullptr);
    MakeButton("HighOne", high, {200, 150}, {120, 120}, nullptr);
    Frame();
    int hits = 0, misses = 0;
    // Steps of 20 from 10 give 40 by 30 points over the screen of 800 by 600, enough to fall
    // inside each of the overlaps set up above.
    for (float x = 10; x < 800; x += 20)
        for (float y = 10; y < 600; y += 20) {
            const auto all = engine::EventSystem::RaycastAll({x, y});
            engine::GameObject* top = engine::EventSystem::RaycastTop({x, y});
            ASSERT_EQ(top, all.empty() ? nullptr : all.front().gameObject) << x << ", " << y;
            ++(top ? hits : misses);
        }
    // Both counts must be above zero, or the comparison in the loop might have agreed on one kind
    // of answer only. The back graphic begins at 50, so a point such as 10, 10 gives a miss.
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, 0);
}

}  // namespace
