#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

struct State {
    // Declared before the roots: the roots' destructors unregister from it at exit.
    std::unordered_map<std::uint64_t, TweenNode*> nodes;
    std::vector<std::unique_ptr<TweenNode>> roots;  // null slots were taken by sequences
    std::uint64_t nextId = 0;
    std::uint32_t nextSeed = 0;
    bool updating = false;
    // Lives inside the hook's callback: it expires if the world drops its hooks, so we hook again.
    std::weak_ptr<int> hookToken;
};

State& S() {
    static State state;
    return state;
}

void EnsureHooked() {
    State& s = S();
    if (!s.hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    World::hooks().lateFrame.Connect(
        [token] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    // A world reset ends every tween with the objects they drive.
    World::hooks().reset.Connect([token] { TweenManager::Clear(); });
}

bool LiveRoot(const TweenNode* n) { return n && !n->parent() && !n->RootKilled(); }

}  // namespace

std::uint64_t TweenManager::Register(TweenNode* node) {
    const std::uint64_t id = ++S().nextId;
    S().nodes[id] = node;
    return id;
}

void TweenManager::Unregister(std::uint64_t id) { S().nodes.erase(id); }

TweenNode* TweenManager::Find(std::uint64_t id) {
    auto it = S().nodes.find(id);
    return it == S().nodes.end() ? nullptr : it->second;
}

TweenNode* TweenManager::Add(std::unique_ptr<TweenNode> node) {
    EnsureHooked();
    TweenNode* raw = node.get();
    S().roots.push_back(std::move(node));
    return raw;
}

std::unique_ptr<TweenNode> TweenManager::Take(TweenNode* node) {
    if (!LiveRoot(node)) return nullptr;
    for (auto& slot : S().roots)
        if (slot.get() == node) return std::move(slot);
    return nullptr;
}

bool TweenManager::Kill(TweenNode* root, bool complete) {
    if (!LiveRoot(root)) return false;
    if (complete) root->Complete();
    root->MarkKilled();
    return true;
}

int TweenManager::KillWhere(const std::function<bool(const TweenNode&)>& match, bool complete) {
    // Collect first: completing one tween may create or kill others.
    std::vector<std::uint64_t> ids;
    for (auto& slot : S().roots)
        if (LiveRoot(slot.get()) && match(*slot)) ids.push_back(slot->Id());
    int killed = 0;
    for (std::uint64_t id : ids)
        if (Kill(Find(id), complete)) ++killed;
    return killed;
}

int TweenManager::CountWhere(const std::function<bool(const TweenNode&)>& match) {
    return static_cast<int>(std::count_if(S().roots.begin(), S().roots.end(), [&](const auto& slot) {
        return LiveRoot(slot.get()) && match(*slot);
    }));
}

void TweenManager::Update(float gameDelta, float realDelta) {
    State& s = S();
    if (s.updating) return;
    s.updating = true;
    const std::size_t count = s.roots.size();  // roots added by callbacks wait for the next update
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = s.roots[i].get();
        if (!LiveRoot(node) || node->completed()) continue;
        const double delta = node->options().clock == Clock::Real ? realDelta : gameDelta;
        if (!node->Goto(std::max(node->position(), 0.0) + delta)) {
            node->MarkKilled();  // its target is gone: no more callbacks
            continue;
        }
        if (node->completed() && node->options().autoKill) node->MarkKilled();
    }
    std::erase_if(s.roots, [](const auto& slot) { return !slot || slot->RootKilled(); });
    s.updating = false;
}

void TweenManager::Clear() {
    State& s = S();
    s.nextSeed = 0;
    if (s.updating) {
        for (auto& slot : s.roots)
            if (slot) slot->MarkKilled();
        return;
    }
    auto roots = std::move(s.roots);
    s.roots.clear();
    roots.clear();
}

std::uint32_t TweenManager::NextSeed() { return ++S().nextSeed; }

}  // namespace engine
