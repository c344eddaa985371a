// A root canvas's layout kept between frames: it runs again after every change it reads, a change in
// another canvas or elsewhere in the world leaves it, and what it leaves equals a fresh layout.
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using uitest::UiTest;

// A column that counts its layouts.
class CountingColumn final
    : public engine::ComponentOf<CountingColumn, engine::HorizontalOrVerticalLayoutGroup> {
public:
    const char* TypeName() const override { return "CountingColumn"; }
    // The count goes up first and the base class then does the real layout, so a test can tell
    // whether a frame ran this column by comparing runs before and after it.
    void SetLayout() override {
        ++runs;
        HorizontalOrVerticalLayoutGroup::SetLayout();
    }
    int runs = 0;

protected:
    // The base class serves both rows and columns and takes the direction from here; true makes it
    // stack the children vertically.
    bool isVertical() const override { return true; }
};

// holder > canvas P > column > {a (with a text), b (with an element)}; canvas Q (scaled to the screen) >
// column > c; a world object.
struct Scene {
    // A plain object above P, so a case can change something over a root canvas without touching
    // the tree inside it.
    GameObject* holder;
    engine::Canvas *p, *q;
    engine::CanvasScaler* qScaler;
    CountingColumn *pColumn, *qColumn;
    RectTransform *a, *b, *c;
    engine::LayoutElement* element;
    engine::Text* text;  // on a: its size is measured by the column
    GameObject* world;
};

struct LayoutKeptTest : UiTest {
    static CountingColumn* MakeColumn(engine::Canvas* canvas) {
        auto* column = MakeRect("Column", canvas->gameObject(), {0, 0}, {0, 0});
        // Stretched with a zero size delta, the column takes the whole size of its canvas, so a
        // canvas that changes size hands its column a different rectangle to lay out.
        column->Stretch();
        auto* group = column->gameObject()->AddComponent<CountingColumn>();
        group->spacing = 4;
        // With both sizes controlled, the column asks its children what they want instead of
        // keeping their rectangles. That makes the text's measure and the element's preferred
        // height inputs of the layout, which the cases on those two depend on.
        group->childControlWidth = group->childControlHeight = true;
        return group;
    }

    static Scene Make() {
        Scene s;
        s.holder = GameObject::Create("Holder");
        s.p = MakeCanvas("P");
        // P stays a root canvas here, because the holder carries no canvas of its own. Q is left
        // without a parent, so a change to the holder concerns P alone.
        s.p->gameObject()->SetParent(s.holder);
        s.q = MakeCanvas("Q", 1);
        s.qScaler = s.q->gameObject()->AddComponent<engine::CanvasScaler>();
        // On a screen of 800 by 600 this reference gives a factor of 1, the starting point for the
        // cases that change the scaler.
        s.qScaler->referenceResolution = {800, 600};
        s.pColumn = MakeColumn(s.p);
        s.qColumn = MakeColumn(s.q);
        s.a = MakeRect("A", s.pColumn->gameObject(), {0, 0}, {50, 30});
        s.b = MakeRect("B", s.pColumn->gameObject(), {0, 0}, {50, 30});
        s.element = s.b->gameObject()->AddComponent<engine::LayoutElement>();
        // Differs from the rectangle's own height of 30, so the column's result depends on this
        // element; disabling it or writing 90 gives the column something new to read.
        s.element->preferredHeight = 70;
        s.text = s.a->gameObject()->AddComponent<engine::Text>();
        s.text->SetText("one");
        s.c = MakeRect("C", s.qColumn->gameObject(), {0, 0}, {50, 30});
        s.world = GameObject::Create("World");
        return s;
    }

    // Where every rectangle under the canvases is and how big.
    static std::vector<float> Places(const Scene& s) {
        // Four floats go in for each rectangle, in hierarchy order, P's before Q's. Two results
        // can be compared only while the tree stays the same between them, which holds for the
        // forced layout in the test below.
        std::vector<float> out;
        for (engine::Canvas* canvas : {s.p, s.q})
            for (RectTransform* r : canvas->gameObject()->GetComponentsInChildren<RectTransform>()) {
                const Vec2 at = r->anchoredPosition(), size = r->size();
                out.insert(out.end(), {at.x, at.y, size.x, size.y});
            }
        return out;
    }
};

// One change to a settled scene and the canvases whose layout has to react to it. A false flag is
// checked as strictly as a true one: a layout that runs without need fails the case too.
struct KeptCase {
    const char* what;
    std::function<void(Scene&)> change;
    bool p, q;  // whether each canvas's layout must run again
};

// Each case builds a new scene, lets it settle, makes one change, runs one frame and compares the
// run counters with the flags. It then forces a full layout to show that what was kept is also
// right, and ends by checking that the scene goes quiet again.
TEST_F(LayoutKeptTest, EachChangeALayoutReadsRunsItAgainAndNoOtherDoes) {
    const std::vector<KeptCase> cases = {
        {"nothing", [](Scene&) {}, false, false},
        {"an object made elsewhere", [](Scene& s) { GameObject::Create("x", s.world); }, false, false},
        {"an object elsewhere deactivated", [](Scene& s) { s.world->SetActive(false); }, false, false},
        {"a component added elsewhere", [](Scene& s) { s.world->AddComponent<engine::LayoutElement>(); },
         false, false},
        {"an object above the canvas given a component",
         [](Scene& s) { s.holder->AddComponent<engine::LayoutElement>(); }, false, false},
        {"a child made in the other canvas",
         [](Scene& s) {
             // Only Q's column gets a new child, so P's column must not run although both canvases
             // live in the same world.
             UiTest::MakeRect("D", s.qColumn->gameObject(), {0, 0}, {10, 10});
         },
         false, true},
        {"a child deactivated", [](Scene& s) { s.a->gameObject()->SetActive(false); }, true, false},
        {"a layout element disabled", [](Scene& s) { s.element->SetEnabled(false); }, true, false},
        {"a layout element's size changed", [](Scene& s) { s.element->preferredHeight = 90; }, true, false},
        {"a group's spacing changed", [](Scene& s) { s.pColumn->spacing = 9; }, true, false},
        {"a text's content changed", [](Scene& s) { s.text->SetText("one two three four"); }, true, false},
        {"a text's font size changed", [](Scene& s) { s.text->SetFontSize(40); }, true, false},
        {"a text disabled", [](Scene& s) { s.text->SetEnabled(false); }, true, false},
        {"a text's colour changed", [](Scene& s) { s.text->SetColor(engine::Color::Black()); }, false, false},
        {"a rectangle resized",
         [](Scene& s) {
             // The column controls A's size, so a size written from outside has to bring the
             // column back to set it again.
             s.a->SetSizeDelta({60, 60});
         },
         true, false},
        {"a child moved to the other canvas",
         [](Scene& s) { s.b->gameObject()->SetParent(s.qColumn->gameObject()); }, true, true},
        {"the children reordered", [](Scene& s) { s.b->gameObject()->SetAsFirstSibling(); }, true, false},
        {"the screen resized", [](Scene&) { engine::Screen::SetSize(1024, 700); }, true, true},
        {"a scaler's reference changed",
         [](Scene& s) {
             // At 800 by 600 the factor goes from 1 to 2 and the canvas shrinks to 400 by 300 of
             // its own units. Q's stretched column is then smaller and must be laid out again,
             // while P has no scaler and stays as it is.
             s.qScaler->referenceResolution = {400, 300};
         },
         false, true},
        {"a scaler's match changed",
         [](Scene& s) {
             // The reference height has to differ from the screen's first. With 800 by 600 both
             // axes give 1 and the match would change nothing; with 800 by 300 the width still
             // gives 800 / 800 = 1, but the height gives 600 / 300 = 2, which the next line
             // selects.
             s.qScaler->referenceResolution = {800, 300};  // by itself, the same factor
             s.qScaler->matchWidthOrHeight = 1;
         },
         false, true},
        {"the object above the canvas moved",
         [](Scene& s) {
             // The holder's position is no input of the layout: P is sized from the screen and its
             // children are placed relative to their parents, so neither column may run.
             s.holder->transform().SetLocalPosition({30, 20, 0});
         },
         false, false},
        {"a grouped child moved off its place",
         [](Scene& s) {
             // The column owns the position of its children, so A has to be put back. The
             // comparison with a forced layout would catch an A left at 300, 300.
             s.a->SetAnchoredPosition({300, 300});
         },
         true, false},
        {"a text's content set twice, back to what it was",
         [](Scene& s) {
             // The text ends with the content it started with, yet the column is still expected to
             // run: what counts is that the text was written since the last layout, not whether
             // the final value differs.
             s.text->SetText("one two three four");
             s.text->SetText("one");
         },
         true, false},
        {"a child made in the canvas",
         [](Scene& s) {
             // The counterpart of the child made in Q: the same change in P's column must run P
             // and leave Q.
             UiTest::MakeRect("D", s.pColumn->gameObject(), {0, 0}, {10, 10});
         },
         true, false},
        {"a child moved under its sibling", [](Scene& s) { s.b->gameObject()->SetParent(s.a->gameObject()); },
         true, false},
        {"a child destroyed", [](Scene& s) { engine::Destroy(s.b->gameObject()); }, true, false},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Objects of the previous case must be gone first, or their canvases would take part in
        // the frames of this one.
        Clean();
        Scene s = Make();
        // Two frames, because a layout that moved something runs once more in the next frame.
        // Counting from after the first one would take that settling run for a reaction to the
        // change, and even the case that changes nothing would fail.
        Frame();
        Frame();
        const int p = s.pColumn->runs, q = s.qColumn->runs;
        c.change(s);
        Frame();
        // Compares for a difference rather than for one more run, so the case does not depend on
        // how many passes a reaction takes.
        EXPECT_EQ(s.pColumn->runs != p, c.p);
        EXPECT_EQ(s.qColumn->runs != q, c.q);
        // A fresh layout of both moves nothing, and both canvases cover the screen at their scale.
        const std::vector<float> kept = Places(s);
        // The places were copied before this loop, since the forced layout overwrites whatever the
        // frame left behind. A column that was wrongly skipped shows up as a difference between
        // that copy and the places read afterwards.
        for (engine::Canvas* canvas : {s.p, s.q}) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(canvas->gameObject()));
            // The canvas's size is in its own units, so it is multiplied by the factor to get back
            // to pixels: 400 by 300 at a factor of 2 is 800 by 600. The screen is read now, as one
            // case resizes it.
            EXPECT_EQ(RectTransform::Of(canvas->gameObject())->size() * canvas->scaleFactor(),
                      (Vec2{static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())}));
        }
        EXPECT_EQ(Places(s), kept);
        // A layout that moved something runs once more to see it settle; then quiet frames run neither.
        Frame();
        // The counters are read afresh because the forced layouts and the settling frame have
        // raised them since p and q were taken.
        const int p2 = s.pColumn->runs, q2 = s.qColumn->runs;
        Frame();
        EXPECT_EQ(s.pColumn->runs, p2);
        EXPECT_EQ(s.qColumn->runs, q2);
    }
}

struct NearestCase {
    const char* what;
    // Changes the scene and names the canvas the rectangle `a` must find (null: none).
    std::function<engine::Canvas*(Scene&)> change;
};

// The answer is asked for once before the change, so that a remembered one exists, then straight
// after the change without a frame in between, and again a frame later. An answer kept too long
// fails the second question, one spoilt by the frame's own work fails the third.
TEST_F(LayoutKeptTest, TheNearestCanvasFollowsEveryChangeAtOrAbove) {
    const std::vector<NearestCase> cases = {
        {"nothing", [](Scene& s) { return s.p; }},
        {"a canvas added elsewhere",
         [](Scene& s) {
             // This canvas is not on the path from A up to the root, so it must not affect the
             // answer.
             s.world->AddComponent<engine::Canvas>();
             return s.p;
         }},
        {"a canvas added between",
         [](Scene& s) { return s.pColumn->gameObject()->AddComponent<engine::Canvas>(); }},
        {"a canvas added on the object itself",
         [](Scene& s) { return s.a->gameObject()->AddComponent<engine::Canvas>(); }},
        {"the column moved to the other canvas",
         [](Scene& s) {
             // The column itself is moved, not A, so A has to notice that an object further up got
             // a new parent.
             s.pColumn->gameObject()->SetParent(s.q->gameObject());
             return s.q;
         }},
        {"the canvas destroyed",
         [](Scene& s) {
             // Destroys the canvas component and leaves its object in place. No canvas remains on
             // A's path, and null is expected at once, before a frame has run.
             engine::Destroy(s.p);
             return static_cast<engine::Canvas*>(nullptr);
         }},
        {"the canvas's object moved under the other canvas",
         [](Scene& s) {
             // P becomes a nested canvas here. It is still the first one met on the way up from A,
             // so the answer stays P and does not jump to Q.
             s.p->gameObject()->SetParent(s.q->gameObject());
             return s.p;
         }},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        Scene s = Make();
        Frame();
        // Checks the starting answer and also makes A look it up once, so the change that follows
        // has something to make stale.
        ASSERT_EQ(s.a->canvas(), s.p);
        engine::Canvas* want = c.change(s);
        EXPECT_EQ(s.a->canvas(), want);
        Frame();
        EXPECT_EQ(s.a->canvas(), want) << "a frame later";
    }
}

}  // namespace

// canvas > grid (fitted to its content) > three cells; canvas > row (fitted) > two items with elements.
struct FieldScene {
    engine::Canvas* canvas;
    engine::GridLayoutGroup* grid;
    engine::ContentSizeFitter* gridFit;
    engine::HorizontalLayoutGroup* row;
    engine::ContentSizeFitter* rowFit;
    engine::LayoutElement *first, *second;
};

// The fields are plain members written without a setter, so nothing is told about the write and
// the layout has to notice the new value by itself. A field that is left out of that check shows
// up here as a kept layout unlike a fresh one.
TEST_F(LayoutKeptTest, EveryFieldOfAGroupFitterOrElementWrittenDirectlyLaysTheCanvasOutAgain) {
    const auto make = [] {
        FieldScene s;
        s.canvas = MakeCanvas("Canvas");
        GameObject* grid = MakeRect("Grid", s.canvas->gameObject(), {0, 100}, {0, 0})->gameObject();
        s.grid = grid->AddComponent<engine::GridLayoutGroup>();
        s.grid->cellSize = {40, 30};
        s.grid->constraint = engine::GridConstraint::FixedColumnCount;
        s.gridFit = grid->AddComponent<engine::ContentSizeFitter>();
        // Fitted both ways, the grid starts at zero size and gets its size from its cells, so a
        // wider cell changes the grid's own rectangle as well as the places of the cells.
        s.gridFit->horizontalFit = s.gridFit->verticalFit = engine::FitMode::PreferredSize;
        for (const char* name : {"c1", "c2", "c3"}) MakeRect(name, grid, {0, 0}, {10, 10});
        GameObject* row = MakeRect("Row", s.canvas->gameObject(), {0, -100}, {200, 0})->gameObject();
        s.row = row->AddComponent<engine::HorizontalLayoutGroup>();
        // Without control the items would keep their 10 by 10 rectangles, and the element fields
        // changed by the cases would have no effect on their sizes.
        s.row->childControlWidth = s.row->childControlHeight = true;
        s.rowFit = row->AddComponent<engine::ContentSizeFitter>();
        // The row's height comes from its items' minimum of 5, so raising one minimum to 9 raises
        // the row, and switching this fit to the preferred size takes it to 20. The width stays
        // 200, which leaves room to align, expand or flex the items.
        s.rowFit->verticalFit = engine::FitMode::MinSize;
        // Walks over the addresses of the two members so that one body fills both. The minimum of
        // 5 and the preferred 20 differ on purpose of the checks: a case that swaps one for the
        // other must give a visible change.
        for (engine::LayoutElement** e : {&s.first, &s.second}) {
            *e = MakeRect("item", row, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::LayoutElement>();
            (*e)->minWidth = (*e)->minHeight = 5;
            (*e)->preferredWidth = (*e)->preferredHeight = 20;
        }
        return s;
    };
    const auto places = [](const FieldScene& s) {
        std::vector<float> out;
        for (RectTransform* r : s.canvas->gameObject()->GetComponentsInChildren<RectTransform>()) {
            const Vec2 at = r->anchoredPosition(), size = r->size();
            out.insert(out.end(), {at.x, at.y, size.x, size.y});
        }
        return out;
    };
    using engine::FitMode;
    const std::vector<std::pair<const char*, std::function<void(FieldScene&)>>> cases = {
        {"padding left", [](FieldScene& s) { s.grid->padding.left = 7; }},
        {"padding bottom", [](FieldScene& s) { s.row->padding.bottom = 7; }},
        {"child alignment", [](FieldScene& s) { s.row->childAlignment = engine::TextAnchor::LowerRight; }},
        {"row spacing", [](FieldScene& s) { s.row->spacing = 6; }},
        {"row reversed", [](FieldScene& s) { s.row->reverseArrangement = true; }},
        {"grid cell size",
         [](FieldScene& s) {
             s.grid->cellSize = {50, 30};
         }},
        {"grid spacing",
         [](FieldScene& s) {
             s.grid->spacing = {0, 4};
         }},
        {"grid start corner", [](FieldScene& s) { s.grid->startCorner = engine::GridCorner::LowerRight; }},
        {"grid start axis", [](FieldScene& s) { s.grid->startAxis = engine::GridAxis::Vertical; }},
        {"grid column count", [](FieldScene& s) { s.grid->constraintCount = 3; }},
        {"fitter horizontal", [](FieldScene& s) { s.rowFit->horizontalFit = FitMode::PreferredSize; }},
        {"fitter vertical", [](FieldScene& s) { s.rowFit->verticalFit = FitMode::PreferredSize; }},
        {"element ignored", [](FieldScene& s) { s.first->ignoreLayout = true; }},
        {"element min height", [](FieldScene& s) { s.first->minHeight = 9; }},
        {"element preferred width", [](FieldScene& s) { s.second->preferredWidth = 33; }},
        {"element flexible width", [](FieldScene& s) { s.first->flexibleWidth = 1; }},
        {"row expands its children", [](FieldScene& s) { s.row->childForceExpandWidth = true; }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        Clean();
        FieldScene s = make();
        Frame();
        Frame();
        // Taken after the scene has settled, so a later difference comes from the change and not
        // from a layout still on its way.
        const std::vector<float> before = places(s);
        change(s);
        Frame();
        const std::vector<float> kept = places(s);
        // Forced only after the kept places were copied; it gives the reference they are compared
        // with.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(s.canvas->gameObject()));
        EXPECT_EQ(kept, places(s)) << "the kept layout is not a fresh one";
        // Keeps the case meaningful: if the new value gave the same places, the comparison above
        // would hold even for a layout that never ran again.
        EXPECT_NE(kept, before) << "the change moves nothing";
    }
}
