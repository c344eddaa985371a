#pragma once
// The waiting overlay ("Moulds/LoadIAP") shown while a server request runs: it blocks the back key
// while enabled and switches itself off after its time-out (real time), so a lost reply never locks
// the game. A component on the overlay's object under the opener's canvas.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SceneInstance.h"

namespace game {

class LoadSocial final : public engine::ComponentOf<LoadSocial> {
public:
    const char* TypeName() const override { return "LoadSocial"; }
    // The overlay on screen (enabled), or null.
    static LoadSocial* Instance() { return instance_.Get(); }

    // Stops earlier waits; switches the overlay off after `timewait` real seconds, or at once when it
    // is not active in the hierarchy.
    void SefDestroyLoad(float timewait);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitThenHide(float timewait);
    static inline SceneInstance<LoadSocial> instance_;
};

}  // namespace game
