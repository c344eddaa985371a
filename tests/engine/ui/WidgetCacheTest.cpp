// What the widgets keep between frames must follow every change that gives another answer: each
// case changes one thing and the kept answer must equal one worked out from nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::Rect;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;
using engine::Vec3;
using uitest::UiTest;

// Guards values that scroll views and buttons keep between frames against going stale. Scroll
// bounds are compared with those of a ScrollRect created on the spot, which has nothing kept,
// while button state is compared with answers written into each case. The case tables run in order
// on one shared scene, so a case starts from what the earlier ones left, and reordering or
// removing one can change the meaning of those after it.
class WidgetCacheTest : public UiTest {};

// A scroll view built with nothing kept yet, on the same content and viewport.
Rect FreshBounds(RectTransform* content, RectTransform* viewport) {
    // The temporary object has no parent and is destroyed before returning, so the scene under
    // test is left as it was. Only content and viewport are handed over; the bounds depend on
    // nothing else here.
    auto* g = engine::GameObject::Create("Fresh");
    RectTransform::Ensure(g);
    auto* fresh = g->AddComponent<ScrollRect>();
    fresh->SetContent(content);
    fresh->SetViewport(viewport);
    const Rect b = fresh->contentBounds();
    engine::Destroy(g);
    return b;
}

void ExpectSame(const Rect& a, const Rect& b, const std::string& what) {
    // Exact equality is intended: kept and fresh bounds come from the same inputs, so even a
    // rounding difference counts as a mismatch.
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
}

TEST_F(WidgetCacheTest, ScrollBoundsFollowEveryChangeTheyRead) {
    auto* canvas = MakeCanvas("C");
    auto* panel = MakeRect("Panel", canvas->gameObject(), {0, 0}, {500, 500});
    auto* view = MakeRect("View", panel->gameObject(), {10, 0}, {300, 300});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {300, 1000});
    auto* other = MakeRect("Other", view->gameObject(), {0, 0}, {400, 700});
    // This second viewport is a child of Panel, not of View, so turning View later moves the
    // content relative to it instead of carrying both along.
    auto* otherView = MakeRect("OtherView", panel->gameObject(), {0, 0}, {200, 200});
    auto* elsewhere = MakeRect("Elsewhere", canvas->gameObject(), {50, 50}, {10, 10});
    scroll->SetContent(content);
    scroll->movementType = engine::MovementType::Unrestricted;  // nothing moves but the cases
    Frame();

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes add up. By the time the viewport is swapped, for example, the content has
    // already been resized, re-anchored, moved and scaled.
    const std::vector<Case> cases = {
        {"content resized",
         [&] {
             content->SetSizeDelta({300, 1200});
         }},
        {"content pivot",
         [&] {
             content->SetPivot({0.5f, 1});
         }},
        {"content anchors",
         [&] {
             content->SetAnchors({0, 1}, {1, 1});
         }},
        {"position set from code",
         [&] {
             content->SetAnchoredPosition({0, -120});
         }},
        {"normalized position set", [&] { scroll->SetVerticalNormalizedPosition(0.25f); }},
        {"content moved by its transform",
         [&] {
             // Moves the content through the plain transform instead of the RectTransform setters,
             // a second route by which the same position can change.
             content->transform().SetLocalPosition({3, 40, 0});
         }},
        {"content scaled",
         [&] {
             content->transform().SetLocalScale({1, 1.5f, 1});
         }},
        {"viewport swapped", [&] { scroll->SetViewport(otherView); }},
        {"viewport resized",
         [&] {
             otherView->SetSizeDelta({1000, 260});
         }},
        {"viewport moved",
         [&] {
             otherView->SetAnchoredPosition({-20, 15});
         }},
        {"content's parent turned",
         [&] {
             // View is the parent of the content but not of the current viewport, so the content
             // turns by 90 degrees within the viewport's space although none of its own fields
             // change.
             view->transform().SetLocalEulerAngles({0, 0, 90});
         }},
        {"viewport's parent resized under stretched anchors",
         [&] {
             // Once the anchors span the parent, the viewport's size depends on Panel's. The frame
             // in between separates the two steps, so the last change touches only Panel and has
             // to reach the viewport through its parent.
             otherView->SetAnchors({0, 0}, {1, 1});
             Frame();
             panel->SetSizeDelta({500, 420});
         }},
        {"content swapped", [&] { scroll->SetContent(other); }},
        {"content moved under another parent",
         [&] { other->gameObject()->SetParent(elsewhere->gameObject()); }},
        {"drag",
         [&] {
             // Restores the first content and clears the viewport, then calls the drag handlers
             // directly, without the event system. The pointer travels 80 upwards between begin
             // and drag, which moves the content along with it.
             scroll->SetContent(content);
             scroll->SetViewport(nullptr);
             engine::PointerEventData e;
             e.position = kCentre;
             scroll->OnBeginDrag(e);
             e.position = kCentre + Vec2{0, 80};
             scroll->OnDrag(e);
             scroll->OnEndDrag(e);
         }},
    };
    for (const Case& k : cases) {
        // Taken before the change so that the check below can prove the case has an effect.
        // Without it, a change that left the bounds alone would pass even if the kept value were
        // never refreshed.
        const Rect before = scroll->contentBounds();
        k.change();
        Frame();
        const Rect kept = scroll->contentBounds();
        ExpectSame(kept, FreshBounds(scroll->content(), scroll->viewport()), k.name);
        EXPECT_FALSE(kept.x == before.x && kept.y == before.y && kept.width == before.width &&
                     kept.height == before.height)
            << k.name << ": the case changed nothing";
        // The second frame catches the opposite mistake, an answer that drifts when nothing has
        // changed.
        Frame();  // an unchanged frame keeps the answer
        ExpectSame(scroll->contentBounds(), kept, std::string(k.name) + ", a frame later");
    }
}

// Inertia and the elastic return read the bounds every frame: a scroll view that keeps them moves
// exactly as one that works them out afresh each time.
TEST_F(WidgetCacheTest, ScrollMotionMatchesBoundsWorkedOutEachFrame) {
    auto* view = MakeRect("View", MakeCanvas("C")->gameObject(), {0, 0}, {300, 300});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {300, 900});
    scroll->SetContent(content);
    // Limits the motion to the vertical axis, the only one the closing checks look at.
    scroll->horizontal = false;
    scroll->SetVerticalNormalizedPosition(1);
    Frame();
    scroll->SetVelocity({0, -2500});  // flung past the top: inertia, then the elastic return
    std::vector<Vec2> path;
    // 90 frames of 1/60 s give 1.5 seconds, long enough for the fling and the return to come to
    // rest.
    for (int i = 0; i < 90; ++i) {
        Frame();
        path.push_back(content->anchoredPosition());
        // Compared in every frame, not just at the end, because an outdated value in one frame
        // would feed into the motion of the next.
        ExpectSame(scroll->contentBounds(), FreshBounds(content, view), "frame " + std::to_string(i));
    }
    // Shows that the fling really moved the content; otherwise the comparisons would hold for a
    // view standing still.
    EXPECT_NE(path.front().y, path.back().y);
    EXPECT_NEAR(path.back().y, path[path.size() - 2].y, 0.5f);  // settled
}

// A button keeps the canvas groups above it between frames; each case changes the chain or the button
// and the next frame's answer and tint must be the ones the new state gives. The cases run in order,
// each on the state the one before left.
TEST_F(WidgetCacheTest, ButtonStateFollowsEveryChangeAboveIt) {
    // The chain is C, Panel with the outer group, Mid, then the button. Other hangs directly under
    // the canvas, outside the group, to serve as a replacement target graphic.
    auto* canvas = MakeCanvas("C");
    auto* panel = MakeRect("Panel", canvas->gameObject(), {0, 0}, {600, 600});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* mid = MakeRect("Mid", panel->gameObject(), {0, 0}, {500, 500});
    auto* button = MakeButton("B", mid->gameObject(), {0, 0}, {100, 100}, nullptr);
    auto* own = button->gameObject()->GetComponent<engine::Image>();
    auto* other = MakeRect("Other", canvas->gameObject(), {200, 200}, {10, 10})
                      ->gameObject()
                      ->AddComponent<engine::Image>();
    // Declared outside the table because one case creates the group and later ones disable, enable
    // and destroy it. The lambdas capture it by reference and so see the pointer assigned when the
    // earlier case ran.
    CanvasGroup* inner = nullptr;
    const Color normal = button->colors.normalColor, disabled = button->colors.disabledColor;
    Frame();

    struct Case {
        const char* name;
        std::function<void()> change;
        bool interactable;
        engine::Graphic* target;
        Color tint;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, true, own, normal},
        {"group above switched off", [&] { outer->interactable = false; }, false, own, disabled},
        {"group ignoring its parents added between",
         [&] {
             // With the outer group still off, this one cuts the chain below it, and the button
             // becomes interactable again.
             inner = mid->gameObject()->AddComponent<CanvasGroup>();
             inner->ignoreParentGroups = true;
         },
         true, own, normal},
        {"that group disabled", [&] { inner->SetEnabled(false); }, false, own, disabled},
        {"that group enabled", [&] { inner->SetEnabled(true); }, true, own, normal},
        {"that group destroyed while another component arrives",
         [&] {
             // One component leaves Mid as another arrives, so the number of components alone
             // would not reveal that the group is gone. The outer group, still off, then applies
             // again.
             engine::Destroy(inner);
             mid->gameObject()->AddComponent<engine::Image>();
         },
         false, own, disabled},
        {"button moved out from under the group",
         [&] { button->gameObject()->SetParent(canvas->gameObject()); }, true, own, normal},
        {"interactable switched off", [&] { button->SetInteractable(false); }, false, own, disabled},
        {"target graphic swapped", [&] { button->SetTargetGraphic(other); }, false, other, disabled},
        {"interactable switched on", [&] { button->SetInteractable(true); }, true, other, normal},
        {"moved back under the group", [&] { button->gameObject()->SetParent(mid->gameObject()); }, false,
         other, disabled},
        {"group above switched on", [&] { outer->interactable = true; }, true, other, normal},
    };
    for (const Case& k : cases) {
        // The frame comes before the checks, since the tint is expected to be right by the next
        // frame, not at the moment of the change.
        k.change();
        Frame();
        EXPECT_EQ(button->IsInteractable(), k.interactable) << k.name;
        EXPECT_EQ(button->targetGraphic(), k.target) << k.name;
        // Read from the graphic the case expects, so after the swap it is Other that must carry
        // the tint. Only red and alpha are compared.
        const Color t = k.target->transitionTint();
        EXPECT_EQ(t.r, k.tint.r) << k.name;
        EXPECT_EQ(t.a, k.tint.a) << k.name;
    }
}

}  // namespace
