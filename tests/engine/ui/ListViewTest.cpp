// The recycling list: only rows in view exist, rows are reused, and the list stays put.
#include <set>

#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/ResourceDir.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::ListItem;
using engine::RectTransform;
using engine::RecyclingListView;
using engine::Vec2;
using engine::Vec3;

class ListViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The row has to be written before the list asks for it, under the same path that
        // `itemTemplates` gives below. Its height of 50 equals `defaultItemSize`, so rows not yet
        // made are estimated at their true height.
        resources_.Write("Rows/Row", engine::Json::parse(R"({"name": "Row", "components": [
            {"type": "RectTransform", "sizeDelta": [0, 50]}, {"type": "Image"}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})"));
        view_ = MakeRect("View", MakeCanvas("C")->gameObject(), {0, 0}, {300, 200});
        view_->gameObject()->AddComponent<engine::RectMask>();
        scroll_ = view_->gameObject()->AddComponent<engine::ScrollRect>();
        scroll_->horizontal = false;
        // Without inertia and with clamped movement, the content moves only when a test moves it,
        // so positions can be compared exactly across frames.
        scroll_->inertia = false;
        scroll_->movementType = engine::MovementType::Clamped;
        content_ = MakeRect("Content", view_->gameObject(), {0, 0}, {0, 0});
        // Anchored along the view's top edge with its pivot at the top, the content grows
        // downwards. Adding rows therefore leaves the existing ones where they are.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetAnchoredPosition({0, 0});
        scroll_->SetContent(content_);
        list_ = view_->gameObject()->AddComponent<RecyclingListView>();
        list_->itemTemplates["Row"] = "Rows/Row";
        list_->defaultItemSize = 50;
    }

    // The returned function holds `this` and records into the fixture, so it must not outlive the
    // test.
    RecyclingListView::Provider Provider() {
        return [this](RecyclingListView& v, int i) -> ListItem* {
            ListItem* item = v.NewItem("Row");
            if (!item) return nullptr;
            // Noted for each row made, repeats included, so the tests can tell a row that was
            // filled again from one left alone.
            provided_.push_back(i);
            item->gameObject()->Find("Label")->GetComponent<engine::Text>()->SetText(std::to_string(i));
            // Heights repeat in a cycle: with 40, 60 and 80, row 3 is 40 again. An empty list
            // keeps the template's height and also avoids a remainder by zero.
            if (!heights_.empty())
                RectTransform::Of(item->gameObject())->SetSizeDelta({0, heights_[i % heights_.size()]});
            return item;
        };
    }

    float TopOf(const ListItem* item) const {
        Vec3 w[4];
        RectTransform::Of(item->gameObject())->GetWorldCorners(w);
        return w[1].y;
    }
    // A set, so neither order nor an index shown twice would be noticed here.
    std::set<int> Shown() const {
        std::set<int> out;
        for (ListItem* item : list_->ShownItems()) out.insert(item->itemIndex());
        return out;
    }
    // Counts all objects under the content, including any unused rows the list keeps there.
    int RowObjects() const { return content_->gameObject()->childCount(); }

    // The view is centred on y = 300 and is 200 high, so it spans 200 to 400.
    static constexpr float kViewTop = 300 + 100;
    uitest::ResourceDir resources_{"list"};
    RectTransform* view_ = nullptr;
    RectTransform* content_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    RecyclingListView* list_ = nullptr;
    std::vector<int> provided_;
    std::vector<float> heights_;
};

// A view of 200 holds exactly four rows of 50, and a fifth that merely touches the edge is not
// made. Moving to item 50 then scrolls by 2500 and needs four quite different rows.
TEST_F(ListViewTest, OnlyRowsInViewAreMadeAndScrollingReusesThem) {
    list_->Init(100, Provider());
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(TopOf(list_->GetShownItem(0)), kViewTop);
    EXPECT_FLOAT_EQ(content_->size().y, 100 * 50);
    list_->MoveToItemIndex(50);
    EXPECT_EQ(Shown(), (std::set<int>{50, 51, 52, 53}));
    EXPECT_FLOAT_EQ(TopOf(list_->GetShownItem(50)), kViewTop);
    EXPECT_EQ(list_->GetShownItem(2), nullptr);
    EXPECT_LE(RowObjects(), 8);  // recycled, not one object per item
    EXPECT_EQ(list_->GetShownItem(51)->gameObject()->Find("Label")->GetComponent<engine::Text>()->text(),
              "51");
}

TEST_F(ListViewTest, KeepsItsPositionWhenItsCountChanges) {
    list_->Init(30, Provider());
    list_->MoveToItemIndex(10, 0);
    Frame();
    // Position, row top and number of rows made are all recorded, because a list that rebuilt its
    // rows in the same place would pass the first two checks.
    const Vec2 before = content_->anchoredPosition();
    const float top = TopOf(list_->GetShownItem(10));
    const std::size_t providedBefore = provided_.size();

    list_->SetCount(200);
    Frame();
    EXPECT_EQ(content_->anchoredPosition(), before);
    ASSERT_NE(list_->GetShownItem(10), nullptr);
    EXPECT_FLOAT_EQ(TopOf(list_->GetShownItem(10)), top);
    EXPECT_EQ(provided_.size(), providedBefore);  // rows in view are not made again

    // The content is now 12 * 50 = 600 high, which allows a scroll of at most 400 instead of the
    // earlier 500. Row 10 spans 500 to 550 and is in view at either position.
    list_->SetCount(12);  // fewer items: rows past the end go, the others stay
    EXPECT_EQ(list_->GetShownItem(12), nullptr);
    ASSERT_NE(list_->GetShownItem(10), nullptr);

    // The second argument sends the list back to its start, unlike the calls above that keep the
    // position.
    list_->SetCount(50, true);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ListViewTest, RowsOfDifferentHeightsAreMeasuredAfterTheyAreMade) {
    heights_ = {40, 60, 80};
    list_->Init(10, Provider());
    // At the default size of 50 the fourth row would start at 150. The value 180 shows that the
    // heights set by the provider were read back after the rows were made.
    EXPECT_FLOAT_EQ(list_->ItemStart(3), 40 + 60 + 80);
    ASSERT_NE(list_->GetShownItem(3), nullptr);
    EXPECT_FLOAT_EQ(TopOf(list_->GetShownItem(3)), kViewTop - 180);
    EXPECT_FLOAT_EQ(RectTransform::Of(list_->GetShownItem(1)->gameObject())->size().y, 60);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));  // 40 + 60 + 80 = 180 < 200 < 240
}

TEST_F(ListViewTest, RefreshMakesEveryShownRowAgain) {
    list_->Init(20, Provider());
    // Forgets the rows made by `Init`, so the comparison below sees only those the refresh asked
    // for.
    provided_.clear();
    list_->RefreshAllShownItems();
    EXPECT_EQ(std::set<int>(provided_.begin(), provided_.end()), (std::set<int>{0, 1, 2, 3}));
    // Still four objects: the refresh fills rows again without leaving extra ones behind.
    EXPECT_EQ(RowObjects(), 4);
}

TEST_F(ListViewTest, MovingPastTheEndStopsAtTheLastFullView) {
    list_->Init(10, Provider());
    // Ten rows take 500 and the view 200, so the furthest scroll is 300. That puts row 6 at the
    // top, although item 9 on its own would need 450.
    list_->MoveToItemIndex(9);
    EXPECT_EQ(Shown(), (std::set<int>{6, 7, 8, 9}));
    EXPECT_FLOAT_EQ(TopOf(list_->GetShownItem(6)), kViewTop);
}

// A long list's running totals follow every change: rows measured again, the spacing, the default size
// of rows not yet measured and the count. The reference sums the sizes one by one.
TEST_F(ListViewTest, LongListsPlaceEveryRowAfterSizesAndSpacingChange) {
    constexpr int kRows = 3000;
    auto check = [this](const char* step) {
        SCOPED_TRACE(step);
        const int n = list_->count();
        // One entry more than there are rows, so the last one holds the position after the final
        // row. With padding 5, heights 40, 60, 80 and no spacing it begins 5, 45, 105, 185.
        std::vector<float> start(static_cast<std::size_t>(n) + 1, list_->padding);
        for (int i = 0; i < n; ++i) start[i + 1] = start[i] + list_->ItemSize(i) + list_->itemSpacing;
        // Samples both ends and the middle, where an error in a running total would have built up.
        // The probes assume a list that is not empty; the calls below have 3000 rows or more.
        for (int k : {0, 1, n / 2, n / 2 + 1, n - 1, n})
            EXPECT_NEAR(list_->ItemStart(k), start[static_cast<std::size_t>(k)], 0.01f) << "item " << k;
        // The reference adds spacing after the last row too, but gaps exist only between rows, so
        // one is taken off again before the bottom padding is added.
        EXPECT_NEAR(content_->size().y, start[n] - (n > 0 ? list_->itemSpacing : 0) + list_->padding, 0.01f);
        Vec3 corners[4];
        content_->GetWorldCorners(corners);
        std::set<int> inView;
        for (int i = 0; i < n; ++i) {
            const float top = corners[1].y - start[i];
            // A row is in view when its top is above the view's lower edge and its bottom is below
            // the upper edge. Rows that only touch an edge do not count.
            if (top > kViewTop - 200 && top - list_->ItemSize(i) < kViewTop) inView.insert(i);
        }
        EXPECT_EQ(Shown(), inView);
        for (ListItem* item : list_->ShownItems())
            EXPECT_NEAR(TopOf(item), corners[1].y - start[item->itemIndex()], 0.01f)
                << "row " << item->itemIndex();
    };
    list_->padding = 5;
    heights_ = {40, 60, 80};
    list_->Init(kRows, Provider());
    check("made");
    list_->MoveToItemIndex(1500);
    EXPECT_NEAR(TopOf(list_->GetShownItem(1500)), kViewTop, 0.01f);
    check("moved to the middle");
    // Only the rows in view are made again and become 90 high. Rows measured before keep their
    // sizes and the rest keep the default, so the totals must cope with a change in the middle.
    heights_ = {90};
    list_->RefreshAllShownItems();
    check("rows in view measured again");
    list_->itemSpacing = 10;
    // Spacing, like the default size below, is a plain field, so the list gets a frame to notice
    // the new value before it is checked.
    Frame();
    check("spacing changed");
    list_->defaultItemSize = 20;
    Frame();
    check("default size changed");
    list_->SetCount(kRows + 500);
    check("grown");
    // Drops the rows from 700 on and returns to the start. Growing back to 3000 must then give
    // totals that agree with the sizes the list reports for the rows added again.
    list_->SetCount(700, true);
    list_->SetCount(kRows);
    check("shrunk and grown again");
}

}  // namespace
