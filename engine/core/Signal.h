#pragma once
// A multicast callback list, called in connection order. Connections are identified by a token so a
// listener can leave; emitting runs over a snapshot, so a listener added during Emit is first called
// on the next Emit, and one removed during Emit is not called again, even later in the same Emit.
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
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (!Alive(s.id)) continue;
            (*s.fn)(args...);
        }
    }

private:
    struct Slot {
        ConnectionId id;
        std::shared_ptr<Fn> fn;
    };
    bool Alive(ConnectionId id) const {
        for (auto& s : slots_)
            if (s.id == id) return true;
        return false;
    }
    std::vector<Slot> slots_;
    ConnectionId next_ = 0;
};

}  // namespace engine
