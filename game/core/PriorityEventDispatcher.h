#pragma once
// Maps an event key to a priority-ordered list of listeners and calls them synchronously when the key
// is dispatched. Dispatch works on a copy of the key's list taken before the first call, so handlers
// may add or remove listeners (a removed one is still called in this dispatch, an added one is not) and
// may dispatch again. A handler that throws ends the dispatch; the exception reaches the caller.
//
// The registry is shared by every dispatcher of one <K, T, Comparer> combination and each construction
// starts it afresh; the game builds one dispatcher before anyone registers (see EventDispatcher).
// Main thread only.
#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/core/Delegate.h"
#include "game/core/EnumText.h"
#include "game/core/PriorityList.h"

namespace game {

template <class K, class T, class Comparer>
class PriorityEventDispatcher {
public:
    // Identified by target object and method; see Delegate.
    using Handler = Delegate<K, T>;

    class Listener {
    public:
        Listener(Handler handler, int priority) : priority(priority), handler(std::move(handler)) {}

        int Priority() const { return priority; }
        void SetPriority(int value) { priority = value; }
        const Handler& GetHandler() const { return handler; }

        int CompareTo(const Listener& other) const { return priority - other.priority; }
        // Same handler, whatever the priorities.
        bool Equals(const Listener& other) const { return handler == other.handler; }
        bool operator==(const Listener& other) const { return Equals(other); }
        std::string ToString() const { return "[Listener: Priority=" + std::to_string(priority) + "]"; }

    private:
        int priority;
        Handler handler;
    };

    PriorityEventDispatcher() { nameToEvent() = Registry(0, KeyHash{}, KeyEqual{}); }
    virtual ~PriorityEventDispatcher() = default;

    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Registers unless an equal handler is already registered for the key (then only a warning).
    void AddListener(K key, const Handler& handler, int priority) {
        auto& registry = nameToEvent();
        auto it = registry.find(key);
        if (it == registry.end()) {
            PriorityList<Listener> list;
            list.Add(Listener(handler, priority));
            registry.emplace(key, std::move(list));
            return;
        }
        PriorityList<Listener>& list = it->second;
        if (list.Exists([&](const Listener& l) { return l.GetHandler() == handler; })) {
            engine::Log::Warning("core", "PriorityEventDispatcher::AddListener : (" + KeyText(key) + ", " +
                                             handler.ToString() + ") already added");
            return;
        }
        list.Add(Listener(handler, priority));
    }

    // Unregisters every listener of the key whose handler equals this one; a key keeps its empty list.
    void RemoveListener(K key, const Handler& handler) {
        auto& registry = nameToEvent();
        auto it = registry.find(key);
        if (it == registry.end()) return;
        it->second.RemoveAll([&](const Listener& l) { return l.GetHandler() == handler; });
    }

    void RemoveAllListeners() { nameToEvent().clear(); }

    void Dispatch(K key, T data) {
        if (paused_) return;
        auto& registry = nameToEvent();
        auto it = registry.find(key);
        if (it == registry.end()) return;
        const PriorityList<Listener> snapshot = it->second.Copy();
        for (const Listener& listener : snapshot) listener.GetHandler()(key, data);
    }

    // Number of listeners of a key (0 when it has no list).
    int ListenerCount(K key) const {
        auto& registry = nameToEvent();
        auto it = registry.find(key);
        return it == registry.end() ? 0 : it->second.Count();
    }

private:
    struct KeyHash {
        std::size_t operator()(const K& key) const {
            return static_cast<std::size_t>(Comparer{}.GetHashCode(key));
        }
    };
    struct KeyEqual {
        bool operator()(const K& a, const K& b) const { return Comparer{}.Equals(a, b); }
    };
    using Registry = std::unordered_map<K, PriorityList<Listener>, KeyHash, KeyEqual>;

    static Registry& nameToEvent() {
        static Registry registry;
        return registry;
    }

    static std::string KeyText(const K& key) {
        if constexpr (NamedEnum<K>)
            return EnumToString(key);
        else if constexpr (std::is_arithmetic_v<K>)
            return std::to_string(key);
        else if constexpr (std::is_enum_v<K>)
            return std::to_string(static_cast<long long>(key));
        else
            return std::string(key);
    }

    bool paused_ = false;
};

}  // namespace game
