#pragma once
// A multicast callback list, called in connection order. Connections are identified by a token so a
// listener can leave; an Emit calls the listeners connected when it began, so one added during Emit is
// first called on the next Emit, and one removed during Emit is not called again, even later in the
// same Emit.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ConnectionId = std::uint64_t;

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    ConnectionId Connect(Fn fn) {
        slots_.push_back({++next_, std::make_shared<Fn>(std::move(fn))});
        return next_;
    }
    void Disconnect(ConnectionId id) {
        std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
    }
    void Clear() { slots_.clear(); }
    bool Empty() const { return slots_.empty(); }
    std::size_t Count() const { return slots_.size(); }

    void Emit(Args... args) const {
        // Walks the live list instead of a copy (a copy is an allocation per emit, several a frame). Ids
        // grow along the list, so one connected during Emit lies past `last`, and after each call the
        // walk resumes at the first id above the one just called, wherever listeners were removed.
        if (slots_.empty()) return;
        const ConnectionId last = slots_.back().id;
        std::size_t i = 0;
        while (i < slots_.size() && slots_[i].id <= last) {
            const ConnectionId id = slots_[i].id;
            const std::shared_ptr<Fn> fn = slots_[i].fn;  // alive while a listener disconnects itself
            (*fn)(args...);
            if (i < slots_.size() && slots_[i].id == id)
                ++i;
            else
                i = After(id);
        }
    }

private:
    struct Slot {
        ConnectionId id;
        std::shared_ptr<Fn> fn;
    };
    std::size_t After(ConnectionId id) const {
        std::size_t i = 0;
        while (i < slots_.size() && slots_[i].id <= id) ++i;
        return i;
    }
    std::vector<Slot> slots_;
    ConnectionId next_ = 0;
};

}  // namespace engine
