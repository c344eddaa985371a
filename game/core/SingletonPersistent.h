#pragma once
// Base of the long-lived managers that scenes carry as placed objects. The first component of a type
// to be created becomes its Instance; a later copy destroys its own object (removed at the end of the
// frame, while the rest of its creation step, including a derived manager's own work, still runs). A
// manager on a root object survives scene loads; one placed under a parent lives as long as its scene,
// after which Instance reads absent and the next copy created takes its place. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/SceneInstance.h"

namespace game {

template <class T>
class SingletonPersistent : public engine::Component {
public:
    static T* Instance() { return instance_.Get(); }
    static bool IsInstanced() { return Instance() != nullptr; }

protected:
    // The creation step; a manager that extends it calls this first.
    void Awake() override {
        instance_.ClaimOrDestroy(static_cast<T*>(this));
        if (gameObject()->parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
    }

private:
    static inline SceneInstance<T> instance_;
};

}  // namespace game
