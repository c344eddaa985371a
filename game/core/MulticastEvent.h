#pragma once
// A static event: an ordered list of delegates that a raise calls oldest first. The list is immutable
// once published; subscribing and unsubscribing publish a changed copy with a compare-and-swap, so a
// change from another thread is never lost, and a raise works on the list as it stood when it began
// (changes made by a callback take effect from the next raise). A callback that throws ends the raise
// and the exception reaches the raiser.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/Delegate.h"

namespace game {

template <class... Args>
class MulticastEvent {
public:
    using Handler = Delegate<Args...>;

    MulticastEvent() = default;
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;

    // Appends; the same delegate subscribed twice runs twice.
    void Subscribe(Handler handler) {
        Update([&](List& list) {
            list.push_back(handler);
            return true;
        });
    }

    // Removes the most recently appended equal delegate; nothing when none is equal.
    void Unsubscribe(const Handler& handler) {
        Update([&](List& list) {
            auto it = std::find(list.rbegin(), list.rend(), handler);
            if (it == list.rend()) return false;
            list.erase(std::next(it).base());
            return true;
        });
    }

    MulticastEvent& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    MulticastEvent& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_.load();
        if (!snapshot) return;
        for (const Handler& h : *snapshot) h(args...);
    }

    std::size_t Count() const {
        auto snapshot = list_.load();
        return snapshot ? snapshot->size() : 0;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() { list_.store(nullptr); }

private:
    using List = std::vector<Handler>;

    template <class Change>
    void Update(Change change) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            if (!change(*next)) return;
            std::shared_ptr<const List> published = next->empty() ? nullptr : std::move(next);
            if (list_.compare_exchange_weak(current, published)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace game
