#pragma once
// The in-level hint panel: shows the element of the current hint (a bed to clean, a full tray, an
// unfinished device, every bed taken, no doctor free), points at the bed for the clean-bed hints, and
// closes itself after 2 s of game time, clearing the level driver's panel gate. Opened by the popup
// opener over the stand-in popup layout; Instance() while it lives; main thread only.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/popups/LeastPopup.h"

namespace game {

class ClearBedController final : public LeastPopupOf<ClearBedController> {
public:
    const char* TypeName() const override { return "ClearBedController"; }

    std::vector<engine::Handle<engine::GameObject>> objNotification;
    engine::Handle<engine::GameObject> cleanbed;
    float _time = 0;
    float _wordTime = 2;

    // Moves the panel over bed slot `ID`.
    void ShowHand(int ID);
    void OnClickBtnClose() override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowOnly(int element);
};

}  // namespace game
