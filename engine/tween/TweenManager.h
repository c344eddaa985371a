#pragma once
// Owns every root tween and advances each on its own clock once a frame, in the world's late hook
// (after LateUpdate). Tweens created during an update first advance on the next one; killed tweens
// are flagged and swept after the pass, so killing from any callback is safe. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenNode;

class TweenManager {
public:
    // Takes a new root; hooks the manager into the frame loop if it is not yet.
    static TweenNode* Add(std::unique_ptr<TweenNode> node);
    // Gives up a root so a sequence can own it; null when `node` is not a live root.
    static std::unique_ptr<TweenNode> Take(TweenNode* node);
    // Any live node, root or part; null once swept.
    static TweenNode* Find(std::uint64_t id);

    // Kills a root, first running it to its end when `complete` is set. Parts cannot be killed alone.
    static bool Kill(TweenNode* root, bool complete);
    // Kills every live root that `match` accepts; returns how many.
    static int KillWhere(const std::function<bool(const TweenNode&)>& match, bool complete);
    static int CountWhere(const std::function<bool(const TweenNode&)>& match);

    // One pass: roots on game time advance by gameDelta, on real time by realDelta.
    static void Update(float gameDelta, float realDelta);
    // Deletes every tween at once (outside an update; during one it kills them instead).
    static void Clear();
    // Seeds for shakes, a fixed series so runs repeat; Clear restarts it.
    static std::uint32_t NextSeed();

    // Node bookkeeping, called by TweenNode's constructor and destructor.
    static std::uint64_t Register(TweenNode* node);
    static void Unregister(std::uint64_t id);
};

}  // namespace engine
