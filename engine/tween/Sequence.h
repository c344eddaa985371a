#pragma once
// Handle to a sequence: tweens and calls placed on one timeline, built before it starts (see
// SequenceNode). Adding a tween moves it into the sequence, which then drives it:
//   auto s = engine::Tweens::NewSequence();
//   s.Append(Tweens::Scale(go, 1.2f, 0.1f)).Join(Tweens::MoveLocalY(go, 10, 0.1f)).AppendInterval(0.2f)
//    .Append(Tweens::Scale(go, 1.f, 0.1f)).AppendCallback([h] { ... });
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

class Sequence final : public TweenBuilder<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::uint64_t id) : TweenBuilder(id) {}

    // After everything so far.
    Sequence& Append(const TweenRef& tween);
    // At the same start as the tween last appended, joined or inserted.
    Sequence& Join(const TweenRef& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

    // Length of one loop as built so far, without the sequence's own delay.
    float Duration() const;

private:
    SequenceNode* Building() const;
    Sequence& Place(const TweenRef& tween, double start, bool useLastStart);
};

}  // namespace engine
