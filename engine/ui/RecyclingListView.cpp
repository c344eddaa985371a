/*
 * Keeps rows just for the list items in view and hands scrolled-out rows to other items. Each
 * frame LateUpdate runs UpdateShown, which reads the scroll from the content's place in the view,
 * recycles rows out of view, asks the provider for missing ones, then measures and places them.
 * Measured sizes live in sizes_ and in two trees of sums, which must change together: positions
 * come from the trees, single sizes from sizes_. Nothing is shown before Init has given a
 * provider.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// ShowItem alone fills the handle, with a RecyclingListView, which makes the downcast valid. It is
// null until the row is first shown.
RecyclingListView* ListItem::listView() const { return static_cast<RecyclingListView*>(listView_.Get()); }

// Copies the settings alone. Provider, count, sizes, shown rows and pool start empty, so a copy
// shows nothing until its own Init.
RecyclingListView::RecyclingListView(const RecyclingListView& o)
    : ComponentOf<RecyclingListView>(o),
      arrangement(o.arrangement),
      itemSpacing(o.itemSpacing),
      padding(o.padding),
      defaultItemSize(o.defaultItemSize),
      itemTemplates(o.itemTemplates) {}

ScrollRect* RecyclingListView::scrollRect() const { return gameObject()->GetComponent<ScrollRect>(); }

float RecyclingListView::ItemSize(int index) const {
    if (index >= 0 && index < static_cast<int>(sizes_.size()) && sizes_[index] >= 0) return sizes_[index];
    return defaultItemSize;
}

double RecyclingListView::MeasuredBefore(int k) const {
    double sum = 0;
    // Clearing the lowest set bit steps to the node before the range already added: k = 7 adds
    // nodes 7, 6 and 4, covering items 7, 5-6 and 1-4. A k of zero or less sums to 0.
    for (int i = std::min(k, count_); i > 0; i -= i & -i) sum += measuredTree_[static_cast<std::size_t>(i)];
    return sum;
}

int RecyclingListView::UnknownBefore(int k) const {
    int sum = 0;
    for (int i = std::min(k, count_); i > 0; i -= i & -i) sum += unknownTree_[static_cast<std::size_t>(i)];
    return sum;
}

void RecyclingListView::AddTotals(int index, double measured, int unknown) {
    // Adding the lowest set bit climbs to the wider nodes that also cover the item: index 4 in a
    // list of 10 updates nodes 5, 6 and 8.
    for (int i = index + 1; i <= count_; i += i & -i) {
        measuredTree_[static_cast<std::size_t>(i)] += measured;
        unknownTree_[static_cast<std::size_t>(i)] += unknown;
    }
}

void RecyclingListView::ResizeTotals(int count) {
    // Node i covers the items (i - lowbit(i), i]: a shrunk tree is still right; new nodes sum their range.
    const int old = static_cast<int>(measuredTree_.empty() ? 0 : measuredTree_.size() - 1);
    measuredTree_.resize(static_cast<std::size_t>(count) + 1, 0);
    unknownTree_.resize(static_cast<std::size_t>(count) + 1, 0);
    for (int i = old + 1; i <= count; ++i) {
        const int from = i - (i & -i);
        const std::size_t at = static_cast<std::size_t>(i);
        // Item i itself is new, so it adds one unknown and no measured length; the rest of the
        // range comes from older nodes. Node 6 covers items 5 and 6, so its unknowns are 1 plus
        // those of item 5.
        measuredTree_[at] = MeasuredBefore(i - 1) - MeasuredBefore(from);
        unknownTree_[at] = 1 + UnknownBefore(i - 1) - UnknownBefore(from);
        count_ = i;  // so that the sums above reach the nodes just made
    }
    count_ = count;
}

float RecyclingListView::ItemStart(int index) const {
    const int k = std::clamp(index, 0, count_);
    // With padding 10, spacing 5, default size 100 and a first item measured at 140, item 2 starts
    // at 10 + 140 + 100 + 2 * 5 = 260. An index of count_ gives the point after the last item and
    // its spacing.
    return padding +
           static_cast<float>(MeasuredBefore(k) + static_cast<double>(UnknownBefore(k)) * defaultItemSize +
                              static_cast<double>(k) * itemSpacing);
}

int RecyclingListView::FirstEndingAfter(float scroll) const {
    // The descent needs every item to add a non-negative length.
    if (itemSpacing < 0 || defaultItemSize < 0) return 0;
    // The largest k whose first k items end at or before scroll: item k is the first ending after it.
    double left = static_cast<double>(scroll) - padding + itemSpacing;
    // Takes a node whenever its whole length fits in what is left. Ten unmeasured items of 100
    // with spacing 10, no padding and scroll 250 leave 260: steps 8 and 4 are too long, 2 takes
    // 220, 1 does not fit in 40, so k is 2 and the result 1. UpdateShownOnce passes over the extra
    // item if it is out of view.
    int k = 0;
    int step = 1;
    while (step * 2 <= count_) step *= 2;
    for (; step > 0; step /= 2) {
        const int next = k + step;
        if (next > count_) continue;
        const std::size_t at = static_cast<std::size_t>(next);
        const double length = measuredTree_[at] + static_cast<double>(unknownTree_[at]) * defaultItemSize +
                              static_cast<double>(step) * itemSpacing;
        if (length <= left) {
            k = next;
            left -= length;
        }
    }
    return std::max(0, k - 1);  // one back, against rounding
}

float RecyclingListView::ViewLength() const {
    const ScrollRect* sr = scrollRect();
    const Rect v = sr ? sr->viewBounds() : Rect{};
    return arrangement == ListArrangement::TopToBottom ? v.height : v.width;
}

float RecyclingListView::ContentScroll() const {
    const ScrollRect* sr = scrollRect();
    const RectTransform* content = sr ? sr->content() : nullptr;
    const RectTransform* view = sr ? sr->viewport() : nullptr;
    if (!content || !view) return 0;
    Vec3 corners[4];
    content->GetWorldCorners(corners);
    const Vec3 topLeft = view->gameObject()->transform().InverseTransformPoint(corners[1]);
    const Rect v = view->rect();
    return arrangement == ListArrangement::TopToBottom ? topLeft.y - (v.y + v.height) : v.x - topLeft.x;
}

void RecyclingListView::LayoutContent() {
    RectTransform* content = scrollRect() ? scrollRect()->content() : nullptr;
    if (!content) return;
    // ItemStart(count_) includes the leading padding and a spacing after the last item, which is
    // taken off again. Three items of 100 with spacing 10 and padding 5 give 335 - 10 + 5 = 330.
    const float length = ItemStart(count_) - (count_ > 0 ? itemSpacing : 0) + padding;
    content->SetSizeWithCurrentAnchors(
        arrangement == ListArrangement::TopToBottom ? RectAxis::Vertical : RectAxis::Horizontal, length);
}

void RecyclingListView::PlaceRow(ListItem* item, int index) const {
    RectTransform* rt = RectTransform::Ensure(item->gameObject());
    if (arrangement == ListArrangement::TopToBottom) {
        // Anchored across the content's top edge with no width delta, the row takes the content's
        // width. Its pivot is on its own top edge, so the negated start places that edge, y being
        // up.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, ItemSize(index)});
        rt->SetAnchoredPosition({0, -ItemStart(index)});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({ItemSize(index), 0});
        rt->SetAnchoredPosition({ItemStart(index), 0});
    }
}

void RecyclingListView::Measure(ListItem* item, int index) {
    RectTransform* rt = RectTransform::Ensure(item->gameObject());
    // Layout has to run first, or the size read could be from before the provider bound its data.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    const Vec2 size = rt->size();
    if (index >= static_cast<int>(sizes_.size())) return;
    const float measured = arrangement == ListArrangement::TopToBottom ? size.y : size.x;
    float& known = sizes_[static_cast<std::size_t>(index)];
    if (known == measured) return;
    // Only the difference goes into the trees, so known must still hold the old size. A first
    // measure of 140 adds 140 and removes one unknown; a later 150 adds 10 and leaves the unknowns
    // alone.
    AddTotals(index, static_cast<double>(measured) - (known >= 0 ? known : 0), known >= 0 ? 0 : -1);
    known = measured;
}

void RecyclingListView::Init(int count, Provider provider) {
    provider_ = std::move(provider);
    // Rows are laid from the content's leading edge, so that edge must stay put when the length changes.
    if (RectTransform* content = scrollRect() ? scrollRect()->content() : nullptr) {
        if (arrangement == ListArrangement::TopToBottom) {
            content->SetAnchors({content->anchorMin().x, 1}, {content->anchorMax().x, 1});
            content->SetPivot({content->pivot().x, 1});
        } else {
            content->SetAnchors({0, content->anchorMin().y}, {0, content->anchorMax().y});
            content->SetPivot({0, content->pivot().y});
        }
    }
    // Rows already shown below count stay without asking the new provider; RefreshAllShownItems
    // replaces them.
    SetCount(count, true);
}

void RecyclingListView::SetCount(int count, bool resetPosition) {
    ResizeTotals(std::max(0, count));
    sizes_.resize(static_cast<std::size_t>(count_), -1.f);
    for (auto it = shown_.begin(); it != shown_.end();) {
        // Recycle erases the entry from shown_, so the next iterator is taken beforehand.
        auto next = std::next(it);
        if (it->first >= count_)
            if (ListItem* item = it->second.Get()) Recycle(item);
        it = next;
    }
    if (resetPosition)
        MoveToItemIndex(0, 0);
    else
        UpdateShown();
}

ListItem* RecyclingListView::NewItem(std::string_view templateName) {
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        ListItem* item = it->Get();
        if (item && item->templateName_ == templateName) {
            pool_.erase(it);
            // The row still carries the data of its last item, which the provider has to replace.
            // It is in neither pool_ nor shown_ until ShowItem enters it.
            item->gameObject()->SetActive(true);
            return item;
        }
    }
    std::erase_if(pool_, [](const Handle<ListItem>& h) { return !h; });
    RectTransform* content = scrollRect() ? scrollRect()->content() : nullptr;
    auto found = itemTemplates.find(std::string(templateName));
    const std::string path = found != itemTemplates.end() ? found->second : std::string(templateName);
    GameObject* row = Templates::Instantiate(path, content ? content->gameObject() : gameObject());
    if (!row) {
        ENGINE_LOG_WARNING("UI", "List row template \"{}\" not found", templateName);
        return nullptr;
    }
    ListItem* item = row->GetComponent<ListItem>();
    if (!item) item = row->AddComponent<ListItem>();
    item->templateName_ = std::string(templateName);
    return item;
}

void RecyclingListView::Recycle(ListItem* item) {
    for (auto it = shown_.begin(); it != shown_.end(); ++it)
        if (it->second.Get() == item) {
            shown_.erase(it);
            break;
        }
    item->itemIndex_ = -1;
    item->gameObject()->SetActive(false);
    pool_.emplace_back(item);
}

void RecyclingListView::ShowItem(int index) {
    // A null row leaves the index out of shown_, so the provider is asked again on the next pass
    // while the item is in view.
    ListItem* item = provider_ ? provider_(*this, index) : nullptr;
    if (!item) return;
    item->itemIndex_ = index;
    item->listView_ = this;
    GameObject* content =
        scrollRect() && scrollRect()->content() ? scrollRect()->content()->gameObject() : nullptr;
    if (content && item->gameObject()->parent() != content) item->gameObject()->SetParent(content);
    item->gameObject()->SetActive(true);
    Measure(item, index);
    shown_[index] = item;
}

void RecyclingListView::UpdateShown() {
    if (!provider_ || !scrollRect() || !scrollRect()->content()) return;
    // Rows are measured when shown, which changes what fits; a few rounds settle it.
    for (int round = 0; round < 4; ++round)
        if (!UpdateShownOnce()) break;
}

bool RecyclingListView::UpdateShownOnce() {
    LayoutContent();
    const float scroll = ContentScroll(), view = ViewLength();
    auto visible = [&](int i, float start) { return start < scroll + view && start + ItemSize(i) > scroll; };
    const int first = FirstEndingAfter(scroll);
    float start = ItemStart(first);
    std::vector<int> wanted;
    for (int i = first; i < count_ && start < scroll + view; ++i) {
        if (visible(i, start)) wanted.push_back(i);
        start += ItemSize(i) + itemSpacing;
    }
    // Rows out of view are pooled before new ones are asked for, so NewItem can reuse them in the
    // same pass.
    for (auto it = shown_.begin(); it != shown_.end();) {
        auto next = std::next(it);
        ListItem* item = it->second.Get();
        if (!item)
            shown_.erase(it);
        else if (!std::binary_search(wanted.begin(), wanted.end(), it->first))
            Recycle(item);
        it = next;
    }
    bool added = false;
    for (int i : wanted)
        if (!shown_.count(i)) {
            ShowItem(i);
            added = added || shown_.count(i) > 0;
        }
    // Placed after the new rows are measured, since one changed size moves the start of every
    // later item.
    for (auto& [index, h] : shown_)
        if (ListItem* item = h.Get()) PlaceRow(item, index);
    LayoutContent();
    // New rows call for another round: in a view of 300 with default size 100 and no spacing,
    // three rows that measure 50 fill just 150, and the next round fetches two more.
    return added;
}

void RecyclingListView::RefreshAllShownItems() {
    std::vector<ListItem*> items = ShownItems();
    for (ListItem* item : items) Recycle(item);
    UpdateShown();
}

void RecyclingListView::RefreshItem(int index) {
    if (ListItem* item = GetShownItem(index)) {
        Recycle(item);
        UpdateShown();
    }
}

void RecyclingListView::MoveToItemIndex(int index, float offset) {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return;
    // Twice: rows measured on the way change where the item starts.
    for (int round = 0; round < 2; ++round) {
        LayoutContent();
        const int i = std::clamp(index, 0, std::max(0, count_ - 1));
        const float length = ItemStart(count_) - (count_ > 0 ? itemSpacing : 0) + padding;
        // The end of the list limits the scroll: in ten items of 100 with a view of 300, item 9
        // starts at 900 but the target is 700.
        const float target = std::clamp(ItemStart(i) - offset, 0.f, std::max(0.f, length - ViewLength()));
        const float delta = target - ContentScroll();
        Vec2 p = content->anchoredPosition();
        if (arrangement == ListArrangement::TopToBottom)
            p.y += delta;
        else
            p.x -= delta;
        content->SetAnchoredPosition(p);
        sr->StopMovement();
        UpdateShown();
    }
}

ListItem* RecyclingListView::GetShownItem(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

std::vector<ListItem*> RecyclingListView::ShownItems() const {
    std::vector<ListItem*> out;
    for (const auto& [index, h] : shown_)
        if (ListItem* item = h.Get()) out.push_back(item);
    return out;
}

// Polls the content's position, so moves made by other code are picked up without an event.
void RecyclingListView::LateUpdate() { UpdateShown(); }

}  // namespace engine
