#pragma once
// A long list that only keeps rows for the items in view. It sits on a scroll view's object: the
// provider makes the row of an item index (usually NewItem(templateName) then binding data); rows
// that scroll out are deactivated and handed out again by NewItem for the same template. Rows may
// differ in size: each row is measured after the provider returned it (after layout), and positions
// of later items follow. Item templates are object templates named in itemTemplates.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingListView;

// The row component on each row's root object.
class ListItem final : public ComponentOf<ListItem> {
public:
    const char* TypeName() const override { return "ListItem"; }
    int itemIndex() const { return itemIndex_; }
    const std::string& templateName() const { return templateName_; }
    RecyclingListView* listView() const;

private:
    friend class RecyclingListView;
    int itemIndex_ = -1;
    std::string templateName_;
    Handle<Component> listView_;
};

enum class ListArrangement { TopToBottom = 0, LeftToRight = 1 };

class RecyclingListView final : public ComponentOf<RecyclingListView> {
public:
    using Provider = std::function<ListItem*(RecyclingListView&, int index)>;
    const char* TypeName() const override { return "RecyclingListView"; }

    ListArrangement arrangement = ListArrangement::TopToBottom;
    float itemSpacing = 0;
    float padding = 0;                                 // before the first and after the last item
    float defaultItemSize = 100;                       // along the list, until an item is measured
    std::map<std::string, std::string> itemTemplates;  // template name -> resource path

    void Init(int count, Provider provider);
    bool inited() const { return static_cast<bool>(provider_); }
    int count() const { return count_; }
    // Changes the item count; the content stays where it is unless resetPosition.
    void SetCount(int count, bool resetPosition = false);

    // A row of that template: a recycled one, else a new instance under the content.
    ListItem* NewItem(std::string_view templateName);
    void RefreshAllShownItems();
    void RefreshItem(int index);
    // Scrolls so that the item's leading edge stands offset units inside the view's leading edge.
    void MoveToItemIndex(int index, float offset = 0);
    ListItem* GetShownItem(int index) const;
    std::vector<ListItem*> ShownItems() const;
    ScrollRect* scrollRect() const;
    // Where an item starts along the list, from the content's leading edge.
    float ItemStart(int index) const;
    float ItemSize(int index) const;

    RecyclingListView() = default;
    RecyclingListView(const RecyclingListView& o);

protected:
    void LateUpdate() override;

private:
    void UpdateShown();
    bool UpdateShownOnce();  // true when it showed new rows
    void ShowItem(int index);
    void Recycle(ListItem* item);
    void LayoutContent();
    float ContentScroll() const;  // how far the content has moved along the list
    float ViewLength() const;
    void PlaceRow(ListItem* item, int index) const;
    void Measure(ListItem* item, int index);

    // Running totals over the first k items (Fenwick trees, 1-based): measured sizes and how many are
    // still unmeasured. Spacing and the default size are applied when asked, so changing them costs nothing.
    double MeasuredBefore(int k) const;
    int UnknownBefore(int k) const;
    void AddTotals(int index, double measured, int unknown);
    void ResizeTotals(int count);
    // The first item whose far edge lies past `scroll`, found down the trees.
    int FirstEndingAfter(float scroll) const;

    Provider provider_;
    int count_ = 0;
    std::vector<float> sizes_;  // measured sizes, or negative when unknown
    std::vector<double> measuredTree_;
    std::vector<int> unknownTree_;
    std::map<int, Handle<ListItem>> shown_;
    std::vector<Handle<ListItem>> pool_;
};

}  // namespace engine
