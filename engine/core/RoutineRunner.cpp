#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Routines";
constexpr double kDueSlack = 1e-6;  // same slack as the timed calls, for float steps summed in double

using CoHandle = Routine::Handle;

struct Entry {
    std::uint64_t id = 0;
    ObjectId owner = 0;
    CoHandle top;
    double due = 0;          // for second waits, on the wait's clock
    std::int64_t frame = 0;  // frame in which the current wait began
    bool running = false;    // inside resume(): its frames must not be destroyed yet
    bool stopped = false;
    bool finished = false;
};

struct State {
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 0;
    int busy = 0;  // passes and drives in progress; entries are only erased when idle
};

State& S() {
    static State state;
    return state;
}

CoHandle Innermost(CoHandle h) {
    while (h.promise().wait.kind == RoutineWait::Kind::Nested && h.promise().nested) h = h.promise().nested;
    return h;
}

CoHandle ParentOf(CoHandle top, CoHandle child) {
    for (CoHandle h = top; h; h = h.promise().nested)
        if (h.promise().nested == child) return h;
    return {};
}

void DestroyChain(Entry& e) {
    std::vector<CoHandle> chain;
    for (CoHandle h = e.top; h; h = h.promise().nested) {
        chain.push_back(h);
        if (h.promise().wait.kind != RoutineWait::Kind::Nested) break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
    e.top = {};
}

void StopEntry(Entry& e) {
    if (e.stopped || e.finished) return;
    e.stopped = true;
    if (!e.running) DestroyChain(e);
}

void LogError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "routine stopped by an exception: {}", ex.what());
    } catch (...) {
        ENGINE_LOG_ERROR(kCategory, "routine stopped by an exception");
    }
}

// Records when the new wait began, so waits can be judged against the frame and clock they began on.
void BeginWait(Entry& e, const RoutineWait& w) {
    e.frame = Time::frameCount();
    if (w.kind == RoutineWait::Kind::Seconds) e.due = Time::Now(Clock::Game) + w.seconds;
    if (w.kind == RoutineWait::Kind::SecondsRealtime) e.due = Time::Now(Clock::Real) + w.seconds;
}

// Resumes the innermost routine, then keeps going while nested routines start or finish, until the
// chain waits again or ends.
void Drive(Entry& e) {
    ++S().busy;
    e.running = true;
    for (;;) {
        CoHandle h = Innermost(e.top);
        h.promise().wait = {};
        h.resume();
        if (e.stopped) break;
        if (h.promise().error) {
            LogError(h.promise().error);
            e.stopped = true;
            break;
        }
        if (h.done()) {
            if (h == e.top) {
                e.finished = true;
                break;
            }
            CoHandle parent = ParentOf(e.top, h);
            h.destroy();
            parent.promise().nested = {};
            parent.promise().wait = {};
            continue;
        }
        const RoutineWait& w = h.promise().wait;
        if (w.kind == RoutineWait::Kind::Nested) continue;  // run the child to its first wait
        BeginWait(e, w);
        break;
    }
    e.running = false;
    if (e.stopped || e.finished) DestroyChain(e);
    --S().busy;
}

bool OwnerActive(ObjectId owner) {
    Object* o = Object::Find(owner);
    if (!o || o->IsDestroying()) return false;
    GameObject* g = static_cast<Component*>(o)->gameObject();
    return g && g->activeInHierarchy();
}

bool Ready(Entry& e, bool endOfFramePass) {
    const RoutineWait& w = Innermost(e.top).promise().wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return endOfFramePass;
    if (endOfFramePass || Time::frameCount() <= e.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Seconds:
            return Time::Now(Clock::Game) + kDueSlack >= e.due;
        case RoutineWait::Kind::SecondsRealtime:
            return Time::Now(Clock::Real) + kDueSlack >= e.due;
        case RoutineWait::Kind::Until:
            return w.condition && w.condition();
        case RoutineWait::Kind::While:
            return !w.condition || !w.condition();
        default:
            return true;
    }
}

// Whether an entry cannot resume in this pass, judged without running game code: then its owner need
// not be asked either. A routine whose owner went is stopped by the first pass that could resume it.
bool PlainlyWaiting(Entry& e, bool endOfFramePass) {
    const RoutineWait& w = Innermost(e.top).promise().wait;
    if (endOfFramePass) return w.kind != RoutineWait::Kind::EndOfFrame;
    if (w.kind == RoutineWait::Kind::EndOfFrame || Time::frameCount() <= e.frame) return true;
    if (w.kind == RoutineWait::Kind::Seconds) return Time::Now(Clock::Game) + kDueSlack < e.due;
    if (w.kind == RoutineWait::Kind::SecondsRealtime) return Time::Now(Clock::Real) + kDueSlack < e.due;
    return false;
}

void Compact() {
    State& s = S();
    if (s.busy != 0) return;
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->stopped || e->finished; });
}

// Entries started during the pass wait for the next one: only the first `n` are visited.
void Pass(bool endOfFramePass) {
    State& s = S();
    ++s.busy;
    const std::size_t n = s.entries.size();
    for (std::size_t i = 0; i < n && i < s.entries.size(); ++i) {
        Entry& e = *s.entries[i];
        if (e.stopped || e.finished || e.running) continue;
        if (PlainlyWaiting(e, endOfFramePass)) continue;
        if (!OwnerActive(e.owner)) {
            StopEntry(e);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(e, endOfFramePass);
        } catch (...) {
            LogError(std::current_exception());
            StopEntry(e);
            continue;
        }
        if (ready) Drive(e);
    }
    --s.busy;
    Compact();
}

Entry* FindEntry(RoutineId id) {
    for (auto& e : S().entries)
        if (e->id == id.value) return e.get();
    return nullptr;
}

}  // namespace

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.Valid() || !owner) return {};
    const Object* ownerObject = owner;
    if (ownerObject->IsDestroying()) return {};
    GameObject* g = owner->gameObject();
    if (!g || !g->activeInHierarchy()) {
        ENGINE_LOG_WARNING(kCategory, "routine not started: '{}' is inactive",
                           g ? g->name() : "(unattached)");
        return {};
    }
    State& s = S();
    auto entry = std::make_unique<Entry>();
    entry->id = ++s.nextId;
    entry->owner = ownerObject->Id();
    entry->top = routine.Release();
    Entry& e = *entry;
    s.entries.push_back(std::move(entry));
    Drive(e);
    return RoutineId{e.id};
}

void RoutineRunner::Stop(RoutineId id) {
    if (Entry* e = FindEntry(id)) StopEntry(*e);
}

void RoutineRunner::StopOwner(const Component* owner) {
    if (!owner || S().entries.empty()) return;
    const ObjectId ownerId = static_cast<const Object*>(owner)->Id();
    for (std::size_t i = 0; i < S().entries.size(); ++i)
        if (S().entries[i]->owner == ownerId) StopEntry(*S().entries[i]);
}

bool RoutineRunner::IsRunning(RoutineId id) {
    const Entry* e = FindEntry(id);
    return e && !e->stopped && !e->finished;
}

int RoutineRunner::RunningCount() {
    int n = 0;
    for (auto& e : S().entries) n += (e->stopped || e->finished) ? 0 : 1;
    return n;
}

void RoutineRunner::ResumePass() { Pass(false); }

void RoutineRunner::EndOfFramePass() { Pass(true); }

void RoutineRunner::Clear() {
    for (std::size_t i = 0; i < S().entries.size(); ++i) StopEntry(*S().entries[i]);
    Compact();
}

}  // namespace engine
