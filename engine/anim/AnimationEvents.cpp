/*
 * Delivers a clip event to the components of one object through a process-wide table from method
 * names to registered calls. Add appends to that table, and Send looks the name up and tries its
 * calls in registration order on each active component until one accepts or throws. Handlers run
 * inside Send, so it works on copies of both lists.
 */
#include "engine/anim/AnimationEvents.h"

#include <exception>
#include <map>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Built on first use, so registering works even from another static initialiser, and never
// destroyed.
std::map<std::string, std::vector<AnimationEvents::Call>, std::less<>>& Calls() {
    static auto* calls = new std::map<std::string, std::vector<AnimationEvents::Call>, std::less<>>;
    return *calls;
}

}  // namespace

void AnimationEvents::Add(std::string name, Call call) {
    Calls()[std::move(name)].push_back(std::move(call));
}

void AnimationEvents::Clear() { Calls().clear(); }

bool AnimationEvents::Send(GameObject& target, const ClipEvent& event) {
    auto it = Calls().find(event.function);
    bool heard = false;
    if (it != Calls().end()) {
        std::vector<Call> calls = it->second;  // a handler may register more
        // Handles are resolved just before each turn, since an earlier handler may have destroyed
        // or disabled a later component.
        std::vector<Handle<Component>> components;
        for (const auto& c : target.components()) components.emplace_back(c.get());
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            for (const Call& call : calls) {
                try {
                    if (call(*c, event)) {
                        heard = true;
                        break;  // one call per component, even if registered for a base and a derived type
                    }
                } catch (const std::exception& ex) {
                    // A throw still proves there was a receiver, so the warning below stays quiet.
                    heard = true;
                    ENGINE_LOG_ERROR("Anim", "clip event '{}' on '{}' threw: {}", event.function,
                                     target.name(), ex.what());
                    break;
                }
            }
        }
    }
    // Bad content, not a per-frame condition worth repeating: warn once per method name.
    static auto* warned = new std::set<std::string, std::less<>>;
    if (!heard && warned->insert(event.function).second)
        ENGINE_LOG_WARNING("Anim", "clip event '{}' on '{}' has no receiver", event.function, target.name());
    return heard;
}

}  // namespace engine
