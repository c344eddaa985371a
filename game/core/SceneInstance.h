#pragma once
// The one instance of a level actor that others reach through its static Instance(). One rule for all
// of them: the first instance to be enabled claims it and keeps it while it lives; a second live
// instance never takes over. A destroyed claimant reads as absent at once (its handle is checked), so
// the next instance enabled claims it, with no release call to forget.
#include "engine/core/Object.h"

namespace game {

template <class T>
class SceneInstance {
public:
    T* Get() const { return claimed_.Get(); }
    // From the owner's OnEnable.
    void Claim(T* self) {
        if (!claimed_) claimed_ = self;
    }

private:
    engine::Handle<T> claimed_;
};

}  // namespace game
