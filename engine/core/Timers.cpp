#include "engine/core/Timers.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Timers";
// Float steps summed in double land a hair short of a round due time; this keeps "after 1 s" on the
// frame that reaches 1 s.
constexpr double kDueSlack = 1e-6;

struct Entry {
    Clock clock = Clock::Game;
    double due = 0;
    double period = 0;
    std::function<void()> fn;
    ObjectId owner = 0;
    std::string name;
    bool cancelled = false;
    bool queued = false;  // has an element in its clock's queue
    bool parked = false;  // cancelled while queued: owned by that element until it is taken out
};

// A queue element; ids grow with scheduling order, so ties of due time run in the order they were made.
struct Queued {
    double due;
    std::uint64_t id;
    Entry* entry;
};

// Greater first, so the heap's top is the earliest (due, id).
bool Later(const Queued& a, const Queued& b) { return a.due != b.due ? a.due > b.due : a.id > b.id; }

struct State {
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries;
    // A binary heap per clock: a repeat goes back in without an allocation, as a tree node would need.
    // A cancelled entry stays in it, parked, until it comes to the top or the heap is compacted.
    std::vector<Queued> queue[2];
    std::vector<std::uint64_t> addedDuringTick;
    std::unordered_map<ObjectId, int> ownedCount;
    std::uint64_t nextId = 0;
    std::uint64_t runningId = 0;
    bool ticking = false;
    ~State() {
        for (auto& q : queue)
            for (const Queued& item : q)
                if (item.entry->parked) delete item.entry;
    }
};

State& S() {
    static State state;
    return state;
}

int ClockIndex(Clock clock) { return clock == Clock::Game ? 0 : 1; }

// Asks by id instead of keeping a pointer, so an owner that is already gone is simply not found.
bool OwnerAlive(ObjectId owner) {
    if (owner == 0) return true;
    Object* o = Object::Find(owner);
    return o && !o->IsDestroying();
}

void Push(std::vector<Queued>& queue, Entry& e, std::uint64_t id) {
    e.queued = true;
    queue.push_back({e.due, id, &e});
    std::push_heap(queue.begin(), queue.end(), Later);
}

// Drops the parked elements once they outnumber the live ones, so cancelling far-off calls cannot
// grow a heap without bound.
void Compact(std::vector<Queued>& queue) {
    if (queue.size() < 64 || queue.size() < 2 * S().entries.size()) return;
    std::erase_if(queue, [](const Queued& item) {
        if (!item.entry->parked) return false;
        delete item.entry;
        return true;
    });
    std::make_heap(queue.begin(), queue.end(), Later);
}

void Erase(std::uint64_t id) {
    State& s = S();
    auto it = s.entries.find(id);
    if (it == s.entries.end()) return;
    Entry& e = *it->second;
    e.cancelled = true;
    // The running entry's callable must outlive its own call; Tick erases it afterwards.
    if (id == s.runningId) return;
    if (e.owner != 0 && --s.ownedCount[e.owner] <= 0) s.ownedCount.erase(e.owner);
    if (e.queued) {
        // Its queue element owns what is left; the callable and its captures go now, as on a removal.
        e.parked = true;
        const std::function<void()> gone = std::move(e.fn);
        e.fn = nullptr;
        std::string().swap(e.name);
        it->second.release();
        s.entries.erase(it);
        Compact(s.queue[ClockIndex(e.clock)]);
        return;
    }
    s.entries.erase(it);
}

// Exceptions end here: one let through would leave runningId and ticking set and skip the rest of
// the tick. A repeat that throws stays scheduled.
void RunOne(std::uint64_t id, Entry& e) {
    State& s = S();
    s.runningId = id;
    try {
        e.fn();
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "timed call '{}' threw: {}", e.name, ex.what());
    } catch (...) {
        ENGINE_LOG_ERROR(kCategory, "timed call '{}' threw", e.name);
    }
    s.runningId = 0;
}

void TickClock(Clock clock) {
    State& s = S();
    auto& queue = s.queue[ClockIndex(clock)];
    const double now = Time::Now(clock) + kDueSlack;
    while (!queue.empty() && queue.front().due <= now) {
        const Queued top = queue.front();
        std::pop_heap(queue.begin(), queue.end(), Later);
        queue.pop_back();
        Entry& e = *top.entry;
        e.queued = false;
        if (e.parked) {
            delete &e;
            continue;
        }
        const std::uint64_t id = top.id;
        if (!OwnerAlive(e.owner)) {
            Erase(id);
            continue;
        }
        RunOne(id, e);
        if (e.cancelled || e.period <= 0) {
            e.cancelled = false;  // let Erase finish it now that it is no longer running
            Erase(id);
            continue;
        }
        e.due += e.period;
        Push(queue, e, id);
    }
}

void Enqueue(std::uint64_t id) {
    State& s = S();
    auto it = s.entries.find(id);
    if (it == s.entries.end() || it->second->cancelled) return;
    Push(s.queue[ClockIndex(it->second->clock)], *it->second, id);
}

template <class Pred>
void EraseWhere(Pred pred) {
    // Ids are collected first because Erase removes from the map this loop walks.
    std::vector<std::uint64_t> doomed;
    for (auto& [id, e] : S().entries)
        if (!e->cancelled && pred(*e)) doomed.push_back(id);
    for (auto id : doomed) Erase(id);
}

}  // namespace

void TimerHandle::Cancel() {
    if (id_ != 0) Erase(id_);
    id_ = 0;
}

// A one-shot still reads as active inside its own callback, since it is erased only after the call
// returns.
bool TimerHandle::Active() const {
    if (id_ == 0) return false;
    auto& entries = S().entries;
    auto it = entries.find(id_);
    return it != entries.end() && !it->second->cancelled;
}

TimerHandle Timers::Schedule(Clock clock, float delay, float period, std::function<void()> fn,
                             Component* owner, std::string name) {
    if (!fn) return {};
    const Object* ownerObject = owner;
    if (ownerObject && ownerObject->IsDestroying()) return {};
    State& s = S();
    auto e = std::make_unique<Entry>();
    e->clock = clock;
    e->due = Time::Now(clock) + (delay > 0 ? delay : 0);
    e->period = period > 0 ? period : 0;
    e->fn = std::move(fn);
    e->owner = ownerObject ? ownerObject->Id() : 0;
    e->name = std::move(name);
    const std::uint64_t id = ++s.nextId;
    if (e->owner != 0) ++s.ownedCount[e->owner];
    s.entries.emplace(id, std::move(e));
    // The entry is already in the map, so its handle can cancel it before it is ever queued.
    if (s.ticking) {
        s.addedDuringTick.push_back(id);
    } else {
        Enqueue(id);
    }
    return TimerHandle(id);
}

bool Timers::IsScheduled(const Component* owner, std::string_view name) {
    const ObjectId ownerId = owner ? static_cast<const Object*>(owner)->Id() : 0;
    if (ownerId == 0 || !S().ownedCount.contains(ownerId)) return false;
    for (auto& [id, e] : S().entries)
        if (!e->cancelled && e->owner == ownerId && e->name == name) return true;
    return false;
}

void Timers::CancelNamed(const Component* owner, std::string_view name) {
    const ObjectId ownerId = owner ? static_cast<const Object*>(owner)->Id() : 0;
    if (ownerId == 0 || !S().ownedCount.contains(ownerId)) return;
    EraseWhere([&](const Entry& e) { return e.owner == ownerId && e.name == name; });
}

void Timers::CancelOwner(const Component* owner) {
    const ObjectId ownerId = owner ? static_cast<const Object*>(owner)->Id() : 0;
    if (ownerId == 0 || !S().ownedCount.contains(ownerId)) return;
    EraseWhere([&](const Entry& e) { return e.owner == ownerId; });
}

int Timers::CountOwned(const Component* owner) {
    const ObjectId ownerId = owner ? static_cast<const Object*>(owner)->Id() : 0;
    auto it = S().ownedCount.find(ownerId);
    return it == S().ownedCount.end() ? 0 : it->second;
}

int Timers::PendingCount() {
    int n = 0;
    for (auto& [id, e] : S().entries) n += e->cancelled ? 0 : 1;
    return n;
}

void Timers::Tick() {
    State& s = S();
    s.ticking = true;
    TickClock(Clock::Game);
    TickClock(Clock::Real);
    s.ticking = false;
    auto added = std::move(s.addedDuringTick);
    s.addedDuringTick.clear();
    for (auto id : added) Enqueue(id);
}

void Timers::Clear() {
    State& s = S();
    EraseWhere([](const Entry&) { return true; });
    s.addedDuringTick.clear();
    if (s.runningId == 0) {
        // Every entry was cancelled above, so each element left is parked.
        for (auto& q : s.queue) {
            for (const Queued& item : q)
                if (item.entry->parked) delete item.entry;
            q.clear();
        }
    }
}

}  // namespace engine
