/*
 * Turns seven kinds of pointer event into calls to callbacks registered at run time. Each handler
 * override only names its type and hands the event to Fire, which runs the matching entries.
 * AddEntry returns the id that RemoveEntry needs, so a caller that wants to drop a single entry
 * later must keep it.
 */
#pragma once
// Calls entries for pointer events on its object: the game adds and removes entries at run time (a
// click entry per popup button, a press and release pair for a press effect).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Numbered as layout data stores them.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    // The numbers jump from 7 to 13, so a new type needs its stored number written out, not simply
    // the next one.
    BeginDrag = 13,
    EndDrag = 14,
};

using TriggerEntryId = std::uint64_t;

// These bases make the object a receiver of presses, clicks, drags and scrolls even while no entry
// exists for them, so such events stop here instead of reaching a parent.
class PointerEventTrigger final : public ComponentOf<PointerEventTrigger>,
                                  public PointerDownHandler,
                                  public PointerUpHandler,
                                  public PointerClickHandler,
                                  public BeginDragHandler,
                                  public DragHandler,
                                  public EndDragHandler,
                                  public ScrollHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    struct Entry {
        TriggerEntryId id = 0;
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Callback callback;
    };

    const char* TypeName() const override { return "PointerEventTrigger"; }

    TriggerEntryId AddEntry(EventTriggerType type, Callback callback);
    bool RemoveEntry(TriggerEntryId id);
    // next_ keeps counting, so an id from before the clear does not match a later entry.
    void ClearEntries() { entries_.clear(); }
    // Refers to the live list: adding or removing entries can invalidate iterators into it.
    const std::vector<Entry>& entries() const { return entries_; }
    int CountEntries(EventTriggerType type) const;

    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    std::vector<Entry> entries_;
    TriggerEntryId next_ = 0;
};

}  // namespace engine
