#pragma once
// The one instance of an actor, popup or screen that others reach through its static Instance().
// Which instance holds it is one of three rules, each a call below: the first live one keeps it
// (Claim), the first keeps it and a newcomer removes itself (ClaimOrDestroy), or the latest takes
// over (Take). A destroyed holder reads as absent at once (its handle is checked), so the next one
// can claim with no release call to forget; Holds still names the holder during its own OnDisable
// and OnDestroy, where Get already reads absent.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
class SceneInstance {
public:
    T* Get() const { return claimed_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when `self` holds it afterwards.
    bool Claim(T* self) {
        if (!claimed_) claimed_ = self;
        return claimed_.Id() == self->Id();
    }
    // From Awake of what must stay alone: a newcomer while another lives destroys its own object and
    // answers false, so the caller stops there.
    bool ClaimOrDestroy(T* self) {
        if (Claim(self)) return true;
        engine::Destroy(self->gameObject());
        return false;
    }
    void Take(T* self) { claimed_ = self; }

    bool Holds(const T* self) const { return self && claimed_.Id() == self->Id(); }
    // For a holder that steps back while it lives on (hidden or disabled).
    void Release(const T* self) {
        if (Holds(self)) claimed_.Reset();
    }

private:
    engine::Handle<T> claimed_;
};

}  // namespace game
