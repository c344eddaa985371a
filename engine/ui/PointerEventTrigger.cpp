/*
 * Keeps a list of callbacks tagged with an event type and runs the matching ones, in the order
 * added, when an event arrives.
 */
#include "engine/ui/PointerEventTrigger.h"

#include <algorithm>

namespace engine {

TriggerEntryId PointerEventTrigger::AddEntry(EventTriggerType type, Callback callback) {
    // Counts up before use, so the first id is 1, not Entry's default 0.
    entries_.push_back({++next_, type, std::move(callback)});
    return next_;
}

bool PointerEventTrigger::RemoveEntry(TriggerEntryId id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

int PointerEventTrigger::CountEntries(EventTriggerType type) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [type](const Entry& e) { return e.eventID == type; }));
}

void PointerEventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // Entries may be added or removed by a callback: run over a copy.
    auto entries = entries_;
    // An entry removed by an earlier callback still runs this time; one added waits for the next
    // event.
    for (const Entry& entry : entries)
        if (entry.eventID == type && entry.callback) entry.callback(e);
}

}  // namespace engine
